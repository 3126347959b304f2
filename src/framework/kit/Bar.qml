import QtQuick

// A progress bar; `value` runs from 0 to 1.
Rectangle {
    id: root

    property real value: 0
    property alias text: label.text
    property var tone: Theme.green
    readonly property real inset: Math.max(4, height * 0.1)

    width: 600
    height: 64
    radius: height / 2
    color: Theme.night.lip

    Slab {
        x: root.inset
        y: root.inset
        visible: root.value > 0
        width: height + (root.width - 2 * root.inset - height) * Math.min(root.value, 1)
        height: root.height - 2 * root.inset
        radius: height / 2
        lip: 0
        tone: root.tone
        glossy: true
    }

    Title {
        id: label

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 1
        width: Math.min(implicitWidth, root.width - 16)
        size: root.height * 0.6
    }
}

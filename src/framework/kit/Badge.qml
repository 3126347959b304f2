import QtQuick

// The red dot with a count or a "!". Hidden while it has no text.
Rectangle {
    id: root

    property alias text: label.text
    property var tone: Theme.red
    property real size: 62

    visible: text !== ""
    width: Math.max(size, label.implicitWidth + size * 0.5)
    height: size
    radius: size / 2
    border.color: "white"
    border.width: size * 0.08
    gradient: Gradient {
        GradientStop { position: 0; color: root.tone.light }
        GradientStop { position: 1; color: root.tone.base }
    }

    Label {
        id: label

        anchors.centerIn: parent
        size: root.size * 0.6
        color: "white"
    }
}

import QtQuick

// A counter of the top bar: an icon, a dark plate with a number, and a plus.
ZLButton {
    id: root

    property alias icon: picture.name
    property alias text: label.text
    property alias textScale: label.scale
    property list<Item> overlay

    width: 336
    height: 112

    Rectangle {
        x: 50
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x
        height: 84
        radius: 42
        color: Qt.alpha(Theme.ink, 0.72)
    }

    Title {
        id: label

        x: 112
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - (plus.visible ? 78 : 20)
        size: 50
        outlineWidth: 0
        drop: 0
    }

    Art {
        id: picture

        size: 112
        children: root.overlay
    }

    Art {
        id: plus

        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        visible: root.enabled
        name: "art/kit/plus"
        size: 74
    }
}

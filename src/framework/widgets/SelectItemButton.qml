import QtQuick

// A picture to choose from a grid. A locked one ignores clicks.
ZLButton {
    id: root

    property alias icon: picture.name
    property bool locked: false
    property bool selected: false

    width: 170
    height: 170
    enabled: !locked

    Well {
        anchors.fill: parent
        border.color: root.selected ? Theme.green.base : Theme.cream.lip
        border.width: root.selected ? 10 : 4
    }

    Art {
        id: picture

        anchors.centerIn: parent
        size: root.width * 0.78
        opacity: root.locked ? 0.35 : 1
    }

    Art {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: -8
        visible: root.locked || root.selected
        name: root.locked ? "art/kit/lock" : "art/kit/check"
        size: root.width * 0.4
    }
}

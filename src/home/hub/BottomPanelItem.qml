import QtQuick
import Brivane.Framework

ZLButton {
    id: root

    property string caption
    property bool selected
    property real raised: selected ? 1 : 0
    readonly property int animTime: 500

    pressedScale: 1

    Behavior on raised {
        NumberAnimation { duration: root.animTime; easing.type: Easing.OutQuad }
    }

    Slab {
        y: -36 * root.raised
        width: parent.width
        height: parent.height + 100
        opacity: root.raised
        glossy: true
    }

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 34 - 62 * root.raised
        name: "art/home/tab_" + root.caption.toLowerCase()
        size: 130
        sharpness: 1.2
        scale: root.selected ? 1.2 : 1

        Behavior on scale {
            NumberAnimation { duration: root.animTime; easing.type: root.selected ? Easing.InOutBack : Easing.OutBack }
        }
    }

    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 112
        text: root.caption
        size: 46
        scale: root.raised
    }
}

import QtQuick
import Brivane.Framework

ZLButton {
    id: root

    required property var choice

    width: 128
    height: 150
    enabled: choice.pickable

    NodeItem {
        anchors.fill: parent
        node: root.choice

        Art {
            width: root.width
            height: root.height
            name: root.choice.icon
        }
    }

    MoveUpDown {
        x: 24
        y: -84
        visible: root.choice.showsArrow
        reach: 12

        Art {
            size: 80
            rotation: 90
            name: "art/kit/arrow"
        }
    }
}

import QtQuick
import Brivane.Framework

// The gifts. Their shadow lies further down, under the display that they fly to.
Item {
    id: root

    required property var viewModel

    component Gift: NodeItem {
        id: gift

        property alias icon: picture.name

        anchors.centerIn: parent

        Rays {
            anchors.centerIn: parent
            size: 400
        }

        Art {
            id: picture

            anchors.centerIn: parent
            size: 230
        }

        Title {
            x: 30
            y: 30
            text: gift.node.amountText
            size: 110
        }
    }

    anchors.fill: parent

    Title {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -300
        visible: root.viewModel.moveGift.active || root.viewModel.diceGift.active
        text: "Win Streak Bonus!"
        size: 92
        color: Theme.yellow.light
    }

    Gift {
        objectName: "moveGift"
        node: root.viewModel.moveGift
        icon: "art/winstreak/moves"
    }

    Gift {
        objectName: "diceGift"
        node: root.viewModel.diceGift
        icon: "art/dice/face_5"
    }
}

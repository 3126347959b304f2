import QtQuick
import Brivane.Framework

PopupView {
    id: root

    dimColor: Qt.alpha(Theme.night.lip, 0.96)

    Item {
        anchors.centerIn: parent
        width: 1000
        height: 1560

        Rays {
            anchors.centerIn: avatar
            size: 600
        }

        NodeItem {
            width: parent.width
            height: 140
            node: root.viewModel.title

            Title {
                anchors.centerIn: parent
                text: "Premium Activated!"
                size: 104
                color: Theme.yellow.base
            }
        }

        PlayerAvatar {
            id: avatar

            anchors.horizontalCenter: parent.horizontalCenter
            y: 330
            isPlayerAva: true
            size: 290
        }

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 190
            name: "art/seasonpass/crown"
            size: 190
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 810
            spacing: 22

            Repeater {
                model: root.viewModel.rewards

                NodeItem {
                    id: slot

                    required property var entry
                    required property int index

                    width: card.width
                    height: card.height
                    node: entry

                    PremiumPerk {
                        id: card

                        perk: slot.index
                        maxHeart: root.viewModel.maxHeart
                    }
                }
            }
        }

        Button {
            objectName: "continue"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            visible: root.viewModel.canContinue
            text: "Continue"
            onClicked: root.viewModel.OnButtonContinue()
        }
    }
}

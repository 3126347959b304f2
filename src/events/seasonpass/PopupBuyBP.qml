import QtQuick
import Brivane.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        height: 1490
        title: "Premium Pass"
        onCloseClicked: root.viewModel.Hide()

        Rays {
            anchors.centerIn: ticket
            size: 400
        }

        Art {
            id: ticket

            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            name: "art/seasonpass/ticket_premium"
            size: 340

            rotation: wobble.rotation

            Wobble {
                id: wobble

                angle: 4
                rest: 2200
            }
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 420
            spacing: 14

            Well {
                width: 750
                height: 136

                PlayerAvatar {
                    x: 30
                    anchors.verticalCenter: parent.verticalCenter
                    isPlayerAva: true
                    size: 114
                }

                CustomNameText {
                    x: 176
                    anchors.verticalCenter: parent.verticalCenter
                    width: 540
                    isMyName: true
                    hasPass: true
                    size: 56
                }
            }

            Repeater {
                model: 3

                PremiumPerk {
                    required property int index

                    perk: index
                    maxHeart: root.viewModel.maxHeart
                }
            }
        }

        Button {
            objectName: "buy"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1096
            tone: Theme.orange
            text: root.viewModel.price.text
            onClicked: root.viewModel.BuyPremiumPass()
        }
    }
}

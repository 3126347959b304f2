import QtQuick
import Brivane.Framework

// One bundle, large. Children go between its rewards and its price.
PopupView {
    id: root

    readonly property var offer: viewModel.offer
    property alias tone: panel.tone
    property alias sprite: picture.name
    property alias pitch: pitch.text
    property alias extras: extras.data

    Panel {
        id: panel

        anchors.centerIn: parent
        height: column.height + 270
        title: root.offer.name
        onCloseClicked: root.viewModel.Hide()

        Column {
            id: column

            y: 24
            width: parent.width
            spacing: 26

            Item {
                width: parent.width
                height: 480

                Rays {
                    anchors.centerIn: parent
                    size: 490
                }
                Art {
                    id: picture

                    anchors.centerIn: parent
                    name: root.offer.sprite
                    size: 410
                }
                CoinAmount {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    amount: root.offer.coins
                    size: 96
                }
                Badge {
                    x: 30
                    y: 34
                    rotation: -12
                    size: 74
                    text: root.offer.tag
                }
            }
            Well {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.offer.rewards.length > 0
                width: 748
                height: grid.height + 40

                RewardGrid {
                    id: grid

                    anchors.centerIn: parent
                    rewards: root.offer.rewards
                    itemSize: 130
                    gap: 50
                }
            }
            Column {
                id: extras

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 18
            }
            Label {
                id: pitch

                anchors.horizontalCenter: parent.horizontalCenter
                width: 748
            }
            PriceButton {
                anchors.horizontalCenter: parent.horizontalCenter
                shopItem: root.offer
                onClicked: root.viewModel.OnBuy()
            }
        }
    }
}

import QtQuick
import Brivane.Framework

// As high as one floor; the top floor's roof stands above that.
Item {
    id: root

    required property var viewModel
    readonly property var rewards: viewModel.rewards

    objectName: "floor" + viewModel.floorIndex
    width: 960
    height: 260

    Art {
        x: 130
        y: parent.height - 4
        width: 160
        height: 76
        name: "art/tower/ledge"
    }

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -1
        width: root.viewModel.isTop ? 480 : 400
        height: root.viewModel.isTop ? 610 : 261
        name: root.viewModel.sprite
        fillMode: Image.Stretch
    }

    Item {
        x: 670
        width: 270
        height: parent.height
        visible: root.rewards.length > 0

        Art {
            y: parent.height - 30
            width: 250
            height: 90
            name: "art/tower/ledge"
            fillMode: Image.Stretch
            mirror: true
        }

        Rays {
            anchors.centerIn: prize
            visible: !root.viewModel.claimed
            size: root.viewModel.isTop ? 280 : 230
        }

        Item {
            id: prize

            x: 40
            y: (root.viewModel.reached ? 10 : 50) - (root.viewModel.isTop ? 34 : 0)
            width: 180
            height: 180

            RewardItem {
                anchors.centerIn: parent
                visible: root.rewards.length === 1 || root.viewModel.isTop
                size: 136
                icon: root.viewModel.isTop ? "art/island/hoard" : root.rewards[0]?.icon ?? ""
                text: root.rewards[0]?.text ?? ""
                scale: root.viewModel.isTop ? 1.4 : 1
                sharpness: scale
            }

            ZLButton {
                objectName: "chest"
                anchors.fill: parent
                visible: root.rewards.length > 1 && !root.viewModel.isTop
                onClicked: root.viewModel.ShowChestInfo(ui.PositionOf(prize))

                Art {
                    size: parent.width
                    name: root.viewModel.claimed ? "art/chests/violet_open" : "art/chests/violet"
                }
            }
        }

        Button {
            objectName: "claim"
            x: 20
            y: 186
            width: 224
            height: 92
            visible: root.viewModel.reached
            enabled: !root.viewModel.claimed
            text: root.viewModel.claimed ? "Claimed" : "Claim"
            onClicked: root.viewModel.ClaimReward(ui.PositionOf(prize))
        }
    }
}

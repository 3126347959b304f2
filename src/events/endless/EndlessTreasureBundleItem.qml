import QtQuick
import Brivane.Framework

Slab {
    id: root

    required property var viewModel

    objectName: viewModel.name
    width: 450
    height: 384
    radius: 56
    lip: 14
    shadow: true
    opacity: viewModel.alpha.value
    tone: viewModel.free ? Theme.cream : Theme.tone("#FFF0FA", "#FFC4E6", Theme.pink.lip)

    Rectangle {
        anchors.fill: parent
        anchors.margins: -10
        anchors.bottomMargin: -22
        visible: root.viewModel.current
        radius: root.radius + 10
        color: "transparent"
        border.color: Theme.yellow.base
        border.width: 12
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 122 - height / 2
        spacing: 14

        Repeater {
            id: rewards

            model: root.viewModel.rewards

            RewardItem {
                id: reward

                required property var modelData
                required property int index

                size: rewards.count > 2 ? 122 : 160
                icon: modelData.icon
                text: modelData.text

                Landmark { name: root.viewModel.name + "Reward" + reward.index }
            }
        }
    }

    ZLButton {
        id: chest

        objectName: "chest"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        visible: root.viewModel.showsChest
        width: 210
        height: 210
        onClicked: root.viewModel.ShowChestInfo(ui.PositionOf(chest))

        Rays { anchors.centerIn: parent; size: 220 }
        Art { name: "art/chests/wood"; size: 210 }
    }

    Button {
        objectName: "claim"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 232
        width: 360
        height: 118
        tone: root.viewModel.free ? Theme.green : Theme.orange
        text: root.viewModel.free ? "Free" : root.viewModel.price.text
        onClicked: root.viewModel.ClaimReward()

        Art {
            x: parent.width - 56
            y: -20
            visible: !root.viewModel.current
            name: "art/kit/lock"
            size: 80
        }
    }
}

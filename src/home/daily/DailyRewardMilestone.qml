import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel
    property int tier

    objectName: "tier" + tier
    width: 830
    height: 190

    Slab {
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        height: 102
        radius: 48
        lip: 8
        tone: root.viewModel.markedClaimed ? Theme.cream : root.viewModel.markedClaimable ? Theme.green : Theme.night

        Art {
            anchors.centerIn: parent
            name: "art/kit/" + (root.viewModel.markedClaimed ? "check" : root.viewModel.markedClaimable ? "star" : "lock")
            size: 62
        }
    }

    Well {
        anchors.fill: parent
        anchors.leftMargin: 116
        color: root.viewModel.markedClaimable ? "white" : Theme.sand
        border.color: root.viewModel.markedClaimable ? Theme.green.base : Qt.alpha(Theme.cream.lip, 0.55)

        RewardRow {
            x: 22
            anchors.verticalCenter: parent.verticalCenter
            opacity: root.viewModel.claimed ? 0.5 : 1
            rewards: root.viewModel.items
            itemSize: 122
        }

        Button {
            objectName: "get"
            anchors.right: parent.right
            anchors.rightMargin: 22
            anchors.verticalCenter: parent.verticalCenter
            width: 244
            height: 120
            enabled: !root.viewModel.claimed
            tone: root.viewModel.needsVideo ? Theme.orange : Theme.green
            icon: root.viewModel.needsVideo ? "art/kit/video" : ""
            text: root.viewModel.claimed ? "Claimed" : root.viewModel.needsVideo ? "Get" : "Free"
            onClicked: root.viewModel.OnClickBtnGet()
        }

        Landmark { name: "DailyRewardTier" + root.tier }
    }
}

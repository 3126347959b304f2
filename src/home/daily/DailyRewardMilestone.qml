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

        Row {
            x: 22
            anchors.verticalCenter: parent.verticalCenter
            opacity: root.viewModel.claimed ? 0.5 : 1
            spacing: 16

            Repeater {
                model: root.viewModel.items

                Item {
                    id: item

                    required property string icon
                    required property string amount

                    width: 124
                    height: 150

                    Art { name: item.icon; size: 124 }

                    Title {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: -10
                        text: item.amount
                        size: 48
                    }
                }
            }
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

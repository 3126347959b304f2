import QtQuick
import Brivane.Framework

PopupView {
    id: root

    Panel {
        id: panel

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -230
        height: 1150
        title: "More Hearts"
        onCloseClicked: root.viewModel.Hide()

        Rays {
            anchors.centerIn: heart
            size: 430
        }
        Art {
            id: heart

            anchors.horizontalCenter: parent.horizontalCenter
            y: 90
            name: "Icons/heart"
            size: 310

            Title {
                objectName: "count"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -4
                text: root.viewModel.heartCount
                size: 140
                outlineColor: Theme.red.lip
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 470
            spacing: 28

            Label {
                height: 64
                text: root.viewModel.full ? "Your hearts are full!" : "Next heart in"
                size: 52

                Landmark { name: "heartNotify" }
            }
            TimerPill {
                objectName: "coolDown"
                visible: !root.viewModel.full
                text: root.viewModel.coolDown
            }
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 574
            spacing: 26

            TradeButton {
                objectName: "refill"
                gain: "Refill"
                gainIcon: "Icons/heart"
                cost: root.viewModel.price
                costIcon: "Icons/coin"
                onClicked: root.viewModel.OnBuyHeart()
            }
            TradeButton {
                objectName: "video"
                visible: root.viewModel.helpCount <= 0
                tone: Theme.orange
                gain: "+" + root.viewModel.videoHearts
                gainIcon: "Icons/heart"
                cost: "Free"
                costIcon: "art/kit/video"
                onClicked: root.viewModel.OnWatchAd()
            }
            Button {
                objectName: "free"
                visible: root.viewModel.helpCount > 0
                width: 680
                tone: Theme.orange
                icon: "Icons/heart"
                text: "Free Hearts"
                onClicked: root.viewModel.OnFree()

                Badge {
                    x: parent.width - width + 14
                    y: -14
                    text: root.viewModel.helpCount
                }
            }
        }
    }
    MyScrollView {
        objectName: "banner"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: panel.bottom
        anchors.topMargin: 16
        viewModel: root.viewModel.banner
    }
}

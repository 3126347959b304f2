import QtQuick
import Brivane.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        height: 850 + buttons.height
        title: root.viewModel.title
        onCloseClicked: root.viewModel.Hide()

        Rays {
            anchors.centerIn: picture
            size: 430
        }
        Art {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            y: 92
            name: root.viewModel.icon
            size: 290
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 456
            width: 720
            height: 130
            text: root.viewModel.description
            size: 48
        }
        Column {
            id: buttons

            anchors.horizontalCenter: parent.horizontalCenter
            y: 600
            spacing: 26

            TradeButton {
                objectName: "buy"
                tone: root.viewModel.affordable ? Theme.green : Theme.grey
                gain: "x" + root.viewModel.countBuyCoin
                gainIcon: root.viewModel.icon
                cost: root.viewModel.coinNeed
                costIcon: "Icons/coin"
                onClicked: root.viewModel.OnBuy()
            }
            TradeButton {
                readonly property bool paysCoins: root.viewModel.videoCoins > 0

                objectName: "video"
                visible: root.viewModel.videoCoins !== -1
                tone: Theme.orange
                gain: paysCoins ? "+" + root.viewModel.videoCoins : "x" + root.viewModel.countBuyVideo
                gainIcon: paysCoins ? "Icons/coin" : root.viewModel.icon
                cost: paysCoins ? "Watch" : "Free"
                costIcon: "art/kit/video"
                onClicked: root.viewModel.OnWatchAds()
            }
        }
    }
}

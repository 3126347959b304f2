import QtQuick
import Brivane.Framework
import Brivane.Native.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        height: 1400
        title: root.viewModel.levelText
        closable: false

        Rays {
            anchors.centerIn: mascot
            size: 470
        }

        Art {
            id: mascot

            anchors.horizontalCenter: parent.horizontalCenter
            y: 36
            name: "art/level/jelly_cheering"
            size: 420
            transform: Scale {
                origin.x: 210
                origin.y: 390
                xScale: 2 - yScale

                Breathe on yScale {
                    to: 0.93
                    back: 1.04
                    period: 760
                }
            }
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 500
            spacing: 34

            Row {
                spacing: 40

                StakeTile {
                    objectName: "coins"
                    icon: "Icons/coin"
                    text: root.viewModel.coinReward
                }

                StakeTile {
                    objectName: "piggy"
                    icon: "art/level/piggy"
                    text: root.viewModel.piggyReward
                }
            }

            Button {
                objectName: "next"
                width: 620
                height: 160
                text: "Next"
                onClicked: root.viewModel.OnClickNext()
            }

            VideoButton {
                objectName: "bonus"
                text: root.viewModel.adsBonusReward
                paysCoins: true
                onClicked: root.viewModel.OnClickAdsBonus()
            }
        }
    }
}

import QtQuick
import Brivane.Framework
import Brivane.Native.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        height: 1290
        title: "Piggy Bank"
        onCloseClicked: root.viewModel.Hide()

        Rays {
            anchors.centerIn: piggy
            size: 580
            opacity: root.viewModel.full ? 1 : 0.45
        }

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 340
            width: 760
            height: 250
            name: "art/piggybank/coins"
        }

        Art {
            id: piggy

            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            size: 540
            name: root.viewModel.image
            transformOrigin: Item.Bottom

            rotation: wobble.rotation

            Wobble {
                id: wobble

                running: root.viewModel.full
                angle: 5
                rest: 700
            }

            Breathe on scale {
                to: 1.03
                period: 2200
            }
        }

        Bar {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: 24
            y: 634
            width: 640
            height: 84
            tone: Theme.orange
            value: root.viewModel.fill
            text: root.viewModel.numberOfCoin

            Art {
                x: -62
                anchors.verticalCenter: parent.verticalCenter
                name: "Icons/coin"
                size: 116
            }
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 746
            width: 740
            height: 120
            text: root.viewModel.full ? "Your Piggy Bank is full!\nOpen it to take all the coins."
                                      : "Win levels to save up coins.\nFill it to the top to open it!"
        }

        Button {
            objectName: "buy"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 890
            tone: root.viewModel.full ? Theme.orange : Theme.green
            text: root.viewModel.full ? root.viewModel.price.text : "Play"
            onClicked: root.viewModel.Buy()
        }
    }
}

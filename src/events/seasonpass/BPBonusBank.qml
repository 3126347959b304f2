import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var bank

    objectName: "bank"
    height: panel.height + 60

    Panel {
        id: panel

        anchors.horizontalCenter: parent.horizontalCenter
        width: 980
        height: 680
        title: "Bonus Bank"
        closable: false

        Art {
            x: 24
            y: 24
            name: "art/seasonpass/bank"
            size: 300

            Art {
                anchors.right: parent.right
                visible: !root.bank.passActive
                name: "art/kit/lock"
                size: 110
            }
        }

        Column {
            x: 344
            y: 180 - height / 2
            width: 530
            spacing: 24

            Label {
                width: parent.width
                text: !root.bank.passActive ? "Get the Premium Pass to open the Bonus Bank!"
                    : root.bank.completeAllStage ? "Your coins earn more every day. Collect the gain when the season ends!"
                    : "Reach the last level to start saving coins here!"
                size: 42
            }

            Bar {
                visible: root.bank.passActive && root.bank.completeAllStage
                width: parent.width
                height: 72
                tone: Theme.orange
                value: root.bank.amountDeposit / root.bank.maxDeposit
                text: root.bank.amountDeposit + "/" + root.bank.maxDeposit
            }
        }

        Well {
            x: 30
            y: 344
            width: parent.width - 60
            height: 100

            Label {
                anchors.centerIn: parent
                visible: !root.bank.completeAllStage
                text: "Holds up to " + root.bank.maxDeposit + " coins, which grow every day"
                size: 38
            }

            Row {
                anchors.centerIn: parent
                visible: root.bank.completeAllStage
                spacing: 16

                Label { text: "Daily bonus" }
                Label { text: root.bank.percent + "%"; color: Theme.accent; rightPadding: 60 }
                Label { text: "Gained" }
                Art { name: "Icons/coin"; size: 56 }
                Label { text: root.bank.totalGain; color: Theme.accent }
            }
        }
    }
}

import QtQuick
import Brivane.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        height: 1340
        title: "Level Failed"
        onCloseClicked: root.viewModel.OnClickClose()

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            spacing: 34

            Art {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "art/level/jelly_sad"
                size: 380
            }

            Row {
                spacing: 40

                StakeTile {
                    icon: "Icons/coin"
                    text: "-" + root.viewModel.coinLose
                    textColor: Theme.red.light
                }

                StakeTile {
                    icon: "art/level/broken_heart"
                    text: "-" + root.viewModel.heartLose
                    textColor: Theme.red.light
                }
            }

            Button {
                objectName: "replay"
                width: 620
                height: 160
                text: "REPLAY"
                onClicked: root.viewModel.OnClickReplay()
            }

            VideoButton {
                objectName: "keepIt"
                text: "Keep it"
                onClicked: root.viewModel.OnClickKeepIt()
            }
        }
    }
}

import QtQuick
import Brivane.Framework

NodeItem {
    id: root

    required property var viewModel

    objectName: "information"
    anchors.fill: parent
    node: viewModel.information

    Panel {
        anchors.centerIn: parent
        height: 1280
        title: "Win Streak"
        onCloseClicked: root.viewModel.ClosePopup()

        Column {
            anchors.centerIn: parent
            spacing: 30

            Art {
                name: root.viewModel.thumbnail
                width: 750
                height: 328
            }

            Label {
                width: 750
                text: "Win levels in a row to start the next one with a bigger gift!"
            }

            Row {
                spacing: 18

                Repeater {
                    model: root.viewModel.tiers

                    Well {
                        id: step

                        required property int tier
                        required property string icon

                        width: 238
                        height: 290

                        Art {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 12
                            name: step.icon
                            size: 200
                        }

                        Title {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 212
                            text: step.tier + " Wins"
                            size: 48
                        }
                    }
                }
            }

            Button {
                objectName: "continue"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Continue"
                onClicked: root.viewModel.ClosePopup()
            }
        }
    }
}

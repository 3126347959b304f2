import QtQuick
import Brivane.Framework

NodeItem {
    id: root

    required property var viewModel
    readonly property var panel: viewModel.winStreakInformation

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
                objectName: "imgThumbnail"
                name: root.panel.imgThumbnail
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
                    model: [root.panel.tier2, root.panel.tier4, root.panel.tier6]

                    Well {
                        id: step

                        required property int modelData
                        required property int index

                        width: 238
                        height: 290

                        Art {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 12
                            name: root.panel.icons[step.index] ?? ""
                            size: 200
                        }

                        Title {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 212
                            text: step.modelData + " Wins"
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

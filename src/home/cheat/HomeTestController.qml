import QtQuick
import Brivane.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        width: 1000
        height: 1740
        title: "Test Panel"
        onCloseClicked: root.viewModel.Hide()

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            spacing: 24

            RewardRow {
                anchors.horizontalCenter: parent.horizontalCenter
                rewards: root.viewModel.stock
                itemSize: 120
            }

            Row {
                spacing: 14

                TextField {
                    id: level

                    objectName: "levelInput"
                    width: 280
                    placeholder: "Level"
                    onAccepted: root.viewModel.SetCurrentLevel(text)
                }

                Button {
                    objectName: "SetCurrentLevel"
                    width: 280
                    height: 104
                    text: "Set level"
                    onClicked: root.viewModel.SetCurrentLevel(level.text)
                }

                TextField {
                    id: points

                    objectName: "pointsInput"
                    width: 280
                    placeholder: "Points: " + root.viewModel.defaultPoints
                }
            }

            Grid {
                columns: 3
                spacing: 14

                Repeater {
                    model: root.viewModel.shortcuts

                    Button {
                        required property int index
                        required property string name
                        required property string label

                        objectName: name
                        width: 280
                        height: 116
                        tone: Theme.blue
                        text: label
                        textSize: 36
                        onClicked: root.viewModel.Run(index, points.text)
                    }
                }
            }
        }
    }
}

import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    Dimmer { color: Qt.alpha(Theme.night.lip, 0.94) }

    Column {
        anchors.centerIn: parent
        spacing: 24

        Title {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 96
            text: "How to brew"
        }

        Repeater {
            // An arrow leads from each lesson to the next.
            model: [
                { text: "Win levels to earn points.", art: ["art/kit/logo", "art/potion/point"] },
                null,
                { text: "Spend a point to place a potion. Right ones stay!",
                  art: ["art/potion/red", "art/potion/blue", "art/potion/yellow"] },
                null,
                { text: "Find every order to win the chest!", art: ["art/potion/cauldron", "art/chests/gold"] }
            ]

            NodeItem {
                id: step

                required property var modelData
                required property int index

                width: 920
                height: modelData ? 320 : 80
                node: root.viewModel.Step(index)

                Art {
                    anchors.centerIn: parent
                    visible: !step.modelData
                    size: 90
                    rotation: 90
                    name: "art/kit/arrow"
                }

                Card {
                    anchors.fill: parent
                    visible: !!step.modelData
                    radius: 60

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 24
                        spacing: 24

                        Repeater {
                            model: step.modelData?.art ?? []

                            Art {
                                required property string modelData

                                size: 190
                                name: modelData
                            }
                        }
                    }

                    Label {
                        y: 226
                        width: parent.width
                        size: 40
                        text: step.modelData?.text ?? ""
                    }
                }
            }
        }

        NodeItem {
            width: 920
            height: 190
            node: root.viewModel.Step(5)

            Button {
                objectName: "continue"
                anchors.centerIn: parent
                text: "Let's brew!"
                onClicked: root.viewModel.Hide()
            }
        }
    }
}

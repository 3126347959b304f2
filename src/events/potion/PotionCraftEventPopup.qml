import QtQuick
import Brivane.Framework

PopupView {
    id: root

    readonly property bool complete: viewModel.complete

    EventFrame {
        popup: root.viewModel
        tone: Theme.green

        Art {
            width: 960
            height: 1660
            name: "art/potion/room"
        }

        IconButton {
            objectName: "info"
            x: 36
            y: 150
            size: 100
            icon: "art/kit/info"
            onClicked: root.viewModel.ShowTutorial()
        }

        // Leaves room for the chest's rays inside the frame.
        PotionStageBar {
            x: 150
            y: 170
            popup: root.viewModel
        }

        Card {
            x: 50
            y: 280
            width: 860
            height: 470
            shadow: true

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                size: 54
                color: Theme.accent
                text: root.viewModel.orderText
            }

            Well {
                anchors.fill: parent
                anchors.margins: 22
                anchors.topMargin: 84

                Label {
                    anchors.centerIn: parent
                    visible: history.count === 0 && root.viewModel.closable && !root.complete
                    width: 600
                    opacity: 0.6
                    text: "Find the secret order. Your tries will be noted here."
                }

                Column {
                    anchors.centerIn: parent
                    visible: root.complete

                    Art { anchors.horizontalCenter: parent.horizontalCenter; name: "art/kit/check"; size: 150 }
                    Label { size: 60; text: "All orders complete!" }
                }

                MyScrollRect {
                    id: history

                    objectName: "history"
                    anchors.fill: parent
                    anchors.margins: 6
                    spacing: 0
                    reuseItems: false
                    model: root.viewModel.history
                    onCountChanged: Qt.callLater(positionViewAtEnd)

                    delegate: Item {
                        id: attempt

                        required property var entry
                        required property int index

                        width: history.width
                        height: 113

                        Label {
                            width: 84
                            height: parent.height
                            opacity: 0.6
                            text: attempt.index + 1
                        }

                        UIItemRecipePotionCraft {
                            x: parent.width / 2 + 20
                            y: 52
                            scale: 0.76
                            recipe: attempt.entry
                            spacing: root.viewModel.spacing
                        }
                    }
                }
            }
        }

        EventPlaque {
            x: 30
            y: 970
            width: 220
            caption: "Points"
            text: root.viewModel.points
            icon: "art/potion/point"
        }

        EventPlaque {
            x: 710
            y: 970
            visible: !root.complete
            width: 220
            caption: "Reward"
            text: root.viewModel.rewardText
            icon: root.viewModel.rewardIcon
        }

        // Its position is the scene's centre, from which the view model measures.
        Item {
            anchors.centerIn: parent

            PotionCauldron {
                id: cauldron

                x: -width / 2
                y: -root.viewModel.cauldronY - height
                z: root.viewModel.cauldronOnTop ? 1 : 0
            }

            UIItemRecipePotionCraft {
                objectName: "recipe"
                y: -root.viewModel.recipeY
                recipe: root.viewModel.recipe
                spacing: root.viewModel.spacing
                pourHeight: y - cauldron.y - 50
            }

            Repeater {
                model: root.viewModel.choices

                UIItemPotionChoice {
                    required property var entry
                    required property int index

                    objectName: "potion" + index
                    x: (index - (root.viewModel.choices.count - 1) / 2) * root.viewModel.spacing - width / 2
                    y: -root.viewModel.shelfY - height / 2
                    choice: entry
                    onClicked: root.viewModel.OnClickChoosePotion(index)
                }
            }
        }
    }

    Connections {
        function onCauldronActivated() {
            cauldron.boilOver();
        }

        target: root.viewModel
    }
}

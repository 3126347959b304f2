import QtQuick
import Brivane.Framework

// The moves, the objectives and the dice.
NodeItem {
    id: root

    required property var viewModel
    readonly property bool isLowOnMoves: viewModel.moves <= 3

    width: 1080
    height: 330
    node: viewModel.containerTop

    component Heading: Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        size: 46
    }

    Card {
        x: 36
        y: 44
        width: 230
        height: 236
        radius: 52
        shadow: true

        Heading { text: "Moves" }

        NodeItem {
            y: 66
            width: parent.width
            height: 144
            node: root.viewModel.moveLabel

            Landmark { name: "levelMoves" }

            Label {
                objectName: "moves"
                anchors.centerIn: parent
                visible: !root.viewModel.infiniteMoves
                text: root.viewModel.moves
                size: 124
                color: root.isLowOnMoves ? Theme.red.base : Theme.accent
            }

            Art {
                objectName: "infinity"
                anchors.centerIn: parent
                visible: root.viewModel.infiniteMoves
                name: "art/level/infinity"
                size: 170
            }
        }
    }

    Card {
        x: 290
        y: 44
        width: 590
        height: 236
        radius: 52
        shadow: true

        Heading { text: root.viewModel.dice.showsReward ? "Reward" : "Target" }

        Item {
            y: 70
            width: parent.width
            height: 136

            Landmark { name: "levelObjectives" }

            Row {
                anchors.centerIn: parent
                visible: !root.viewModel.dice.showsReward
                spacing: root.viewModel.objectives.count > 3 ? 4 : 40

                Repeater {
                    model: root.viewModel.objectives

                    UIObjectiveItem {}
                }
            }

            Art {
                anchors.centerIn: parent
                visible: root.viewModel.dice.showsReward
                name: "Icons/coin"
                size: 124

                Landmark { name: "levelReward" }

                Title {
                    objectName: "reward"
                    x: 132
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.viewModel.dice.reward > 0
                    text: root.viewModel.dice.reward
                    size: 80
                }
            }
        }
    }

    DicePanel {
        x: 908
        y: 176
        viewModel: root.viewModel.dice

        DicePopups {
            x: parent.width / 2
            y: parent.height + 24
            popups: root.viewModel.dicePopups
        }
    }
}

import QtQuick
import Brivane.Framework

PopupView {
    id: root

    EventStartPanel {
        visible: root.viewModel.showsStart
        popup: root.viewModel
        tone: Theme.blue
    }

    EventFrame {
        visible: !root.viewModel.showsStart
        popup: root.viewModel
        tone: Theme.orange

        Column {
            y: 1660 * root.viewModel.slide.value
            visible: root.viewModel.slide.value < 1

            Art {
                width: 960
                height: 440
                name: "art/race/coast"

                Title {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 290
                    size: 52
                    text: `Be first to win ${root.viewModel.levelsRequired} levels!`
                }
            }

            Repeater {
                model: root.viewModel.lanes

                RaceEventPlayerItem {
                    required property var entry
                    required property int index

                    viewModel: entry
                    lane: index
                }
            }
        }

        Art {
            y: 1660 * (root.viewModel.slide.value - 1)
            visible: root.viewModel.slide.value > 0
            width: 960
            height: 1660
            name: "art/race/harbour"
        }

        NodeItem {
            objectName: "podium"
            anchors.fill: parent
            node: root.viewModel.podium

            Title {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 330
                size: 104
                color: Theme.yellow.base
                text: "Winners!"
            }

            RacePodium {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 880
                lanes: root.viewModel.lanes
            }

            Button {
                objectName: "continue"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 1400
                visible: root.viewModel.canContinue
                text: "Continue"
                onClicked: root.viewModel.OnContinueEndMatch()
            }
        }
    }
}

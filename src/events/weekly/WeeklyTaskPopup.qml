import QtQuick
import Brivane.Framework

PopupView {
    id: root

    readonly property real rowPitch: 176

    Panel {
        anchors.centerIn: parent
        width: 980
        height: 1640
        title: "Weekly Tasks"
        onCloseClicked: root.viewModel.Hide()

        TimerPill {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            text: root.viewModel.timer
        }

        FillBarWithRectDelta {
            id: starBar

            objectName: "stars"
            x: 100
            y: 276
            width: 700
            viewModel: root.viewModel.starBar
            tone: Theme.orange

            Art {
                x: -72
                anchors.verticalCenter: parent.verticalCenter
                name: "art/kit/star"
                size: 112

                Landmark { name: "weeklyStarBar" }
            }

            Repeater {
                model: root.viewModel.chests

                Item {
                    id: stop

                    required property var entry
                    required property int index

                    x: starBar.width * entry.place - 14

                    WeeklyTaskChestItem {
                        objectName: "chest" + stop.index
                        x: -width / 2
                        y: -height - 6
                        viewModel: stop.entry
                    }

                    Row {
                        x: -width / 2
                        y: starBar.height + 6
                        spacing: 4

                        Art { name: "art/kit/star"; size: 48 }
                        Label { text: stop.entry.starRequired; size: 40 }
                    }
                }
            }
        }

        Well {
            anchors.fill: parent
            anchors.margins: 26
            anchors.topMargin: 416

            Flickable {
                id: list

                anchors.fill: parent
                anchors.margins: 4
                clip: true
                contentHeight: root.viewModel.tasks.count * root.rowPitch + 14
                interactive: root.viewModel.canScroll

                Repeater {
                    model: root.viewModel.tasks

                    WeeklyTaskItem {
                        required property var entry

                        x: 14
                        y: 14
                        width: list.width - 28
                        height: root.rowPitch - 14
                        unit: root.rowPitch
                        viewModel: entry
                    }
                }
            }
        }
    }

    Repeater {
        model: root.viewModel.flyingStars

        NodeItem {
            required property var entry

            x: root.width / 2
            y: root.height / 2
            node: entry

            Art {
                anchors.centerIn: parent
                name: "art/kit/star"
            }
        }
    }
}

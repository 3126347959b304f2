import QtQuick
import Brivane.Framework

Well {
    id: root

    required property var viewModel

    Art {
        x: 22
        y: 12
        name: root.viewModel.icon
        size: 206
    }

    Row {
        x: 250
        y: 6
        spacing: 12

        Label {
            height: 76
            text: "Win Streak"
            size: 48
        }

        Art {
            name: "art/winstreak/flame"
            size: 70
        }

        Title {
            objectName: "streak"
            anchors.verticalCenter: parent.verticalCenter
            text: root.viewModel.streak
            size: 62
            outlineColor: Theme.orange.lip
        }
    }

    WinStreakBar {
        x: 250
        y: 72
        streak: root.viewModel.streak
        milestone: root.viewModel.milestone
        milestones: root.viewModel.milestones
        maxStreak: root.viewModel.maxStreak
    }

    // The first tiers of the table in use, under the bar.
    Slab {
        id: tiers

        readonly property var panel: root.viewModel.initInfoStreakPopupPlaygame

        objectName: "initInfoStreakPopupPlaygame"
        x: 16
        y: 232
        width: parent.width - 32
        height: 116
        radius: 30
        lip: 8
        tone: Theme.cream

        Art {
            objectName: "imgThumbnail"
            x: 14
            y: 4
            name: tiers.panel.imgThumbnail
            width: 230
            height: 100
        }

        Row {
            x: 266
            y: 6
            spacing: 20

            Repeater {
                model: [
                    { name: "tier2", tier: tiers.panel.tier2 },
                    { name: "tier4", tier: tiers.panel.tier4 },
                    { name: "tier6", tier: tiers.panel.tier6 }
                ]

                Slab {
                    id: step

                    required property var modelData

                    objectName: modelData.name
                    width: 138
                    height: 96
                    radius: 28
                    lip: 8
                    tone: Theme.violet
                    glossy: true

                    Title {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 0
                        text: step.modelData.tier
                        size: 48
                    }

                    Title {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 50
                        text: "Wins"
                        size: 30
                    }
                }
            }
        }
    }

    IconButton {
        objectName: "info"
        x: parent.width - 62
        y: -18
        size: 80
        icon: "art/kit/info"
        onClicked: root.viewModel.DisplayingIntroduction()
    }
}

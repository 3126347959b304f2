import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    objectName: "PanelTournamentUI"

    SubTabStrip {
        titles: ["Current", "Hall of Fame"]
        current: root.viewModel.tab
        onChosen: index => root.viewModel.TopBarChangeTab(index)
    }
    Item {
        anchors.fill: parent
        anchors.topMargin: 120
        visible: root.viewModel.tab === 0

        Card {
            id: progress
            width: parent.width
            height: 280
            radius: 52

            TimerPill {
                x: 36
                y: 18
                text: root.viewModel.seasonText
            }
            ScorePill {
                objectName: "myScore"
                x: parent.width - width - 28
                y: 16
                icon: "art/leaderboard/trophy"
                text: root.viewModel.myScore
            }
            Bar {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 134
                width: root.viewModel.barLength
                height: 52
                value: root.viewModel.barWidth / width

                Repeater {
                    model: root.viewModel.milestones

                    ChestButton {
                        id: milestone

                        required property int index
                        required property real offset
                        required property string score
                        required property string chest
                        required property bool isReady

                        objectName: "milestone" + (index + 1)
                        x: offset - width / 2
                        y: -46
                        width: 128
                        name: chest
                        onClicked: root.viewModel.OnClickMilestone(index + 1, ui.PositionOf(milestone))

                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 122
                            text: milestone.score
                            size: 38
                        }
                        Badge {
                            x: 88
                            size: 48
                            text: milestone.isReady ? "!" : ""
                        }
                    }
                }
            }
        }
        RowList {
            anchors.fill: parent
            anchors.topMargin: progress.height + 8
            visible: count > 0
            topMargin: 0
            model: root.viewModel.ranking
            header: Item {
                width: ListView.view.width
                height: 510

                Podium {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 18
                    places: root.viewModel.podium
                    onUserClicked: (userId, position) => root.viewModel.OnClickUser(userId, position)
                    onChestClicked: (rank, position) => root.viewModel.OnClickChest(rank, position)
                }
            }
            delegate: LeaderboardPlayerItem {
                onClicked: root.viewModel.OnClickUser(player.userId, ui.PositionOf(portrait))
                onChestClicked: position => root.viewModel.OnClickChest(rank, position)
            }
        }
    }
    RowList {
        anchors.fill: parent
        anchors.topMargin: 112
        visible: root.viewModel.tab === 1
        spacing: 24
        model: root.viewModel.seasons
        delegate: UIHallOfFameItem {
            onUserClicked: (userId, position) => root.viewModel.OnClickUser(userId, position)
        }

        EmptyNote {
            visible: root.viewModel.seasons.count === 0
            picture: "art/leaderboard/podium"
            text: "The winners of past seasons appear here."
            color: "white"
        }
    }
}

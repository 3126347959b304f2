import QtQuick
import Brivane.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        width: 1000
        height: 1680
        title: "Clan Tournament"
        tone: Theme.red
        onCloseClicked: root.viewModel.Hide()

        Art {
            x: 40
            y: 16
            name: "art/clan/tournament"
            size: 210
        }
        LineLabel {
            x: 280
            y: 44
            text: "Win levels to lift your clan!"
            size: 46
        }
        TimerPill {
            x: 288
            y: 126
            visible: text !== ""
            text: root.viewModel.timer
        }
        TabStrip {
            x: 24
            y: 236
            width: parent.width - 2 * x
            height: 100
            titles: ["Tournament", "My Clan"]
            current: root.viewModel.tab
            onChosen: index => root.viewModel.TopBarChangeTab(index)
        }
        RowWell {
            anchors.topMargin: 356
            visible: root.viewModel.tab === 0
            model: root.viewModel.clans
            delegate: ClanRowPlate {
                id: clan

                required property string score
                required property var rewards

                endWidth: clanEnd.width + 36

                PrizeAndScore {
                    id: clanEnd
                    rewards: clan.rewards
                    score: clan.score
                }
            }
        }
        Item {
            anchors.fill: parent
            anchors.topMargin: 356
            visible: root.viewModel.tab === 1

            ClanMilestoneTrack {
                x: 44
                width: parent.width - 70
                viewModel: root.viewModel
            }
            RowWell {
                id: members
                anchors.topMargin: 262
                model: root.viewModel.members
                delegate: Column {
                    id: member

                    required property int index
                    required property var place
                    required property var player
                    required property int score

                    width: ListView.view.width

                    Separator { visible: member.index === root.viewModel.separatorIndex }
                    PlayerRowPlate {
                        width: parent.width
                        place: member.place
                        player: member.player

                        PrizeAndScore { score: member.score }
                    }
                }
                footer: Separator { visible: members.count > 0 && members.count === root.viewModel.separatorIndex }
            }
        }
        LoadingMark {
            anchors.fill: parent
            anchors.topMargin: 356
            visible: root.viewModel.loading
        }
    }

    component Separator: Item {
        objectName: "separator"
        width: parent ? parent.width : 0
        height: visible ? 88 : 0

        Rectangle {
            y: 32
            width: parent.width
            height: 8
            radius: 4
            color: Theme.orange.base
        }
        Slab {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 480
            height: 72
            radius: 33
            lip: 6
            tone: Theme.orange

            Art {
                x: 14
                y: -6
                name: "art/clan/tournament_badge"
                size: 84
            }
            Title {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: 36
                text: "Reward holders above"
                size: 36
                outlineColor: Theme.orange.lip
            }
        }
    }
}

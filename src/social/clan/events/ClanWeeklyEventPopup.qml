import QtQuick
import Brivane.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        width: 1000
        height: 1680
        title: "Clan Chest"
        tone: Theme.blue
        onCloseClicked: root.viewModel.Hide()

        Art {
            x: 30
            y: 26
            name: root.viewModel.logo
            size: 190
        }
        LineLabel {
            x: 240
            y: 36
            width: 470
            text: root.viewModel.clanName
            size: 56
            color: Theme.ink
        }
        ScorePill {
            x: 254
            y: 126
            width: 250
            icon: "art/clan/points"
            text: root.viewModel.score + "/" + root.viewModel.goal
        }
        TimerPill {
            x: 540
            y: 128
            visible: text !== ""
            text: root.viewModel.timer
        }
        Label {
            y: 228
            width: parent.width
            text: "Win levels together to open every chest!"
            size: 38
        }
        ClanMilestoneTrack {
            x: 44
            y: 296
            width: parent.width - 70
            viewModel: root.viewModel
        }
        RowWell {
            anchors.topMargin: 560
            model: root.viewModel.members
            delegate: PlayerRowPlate {
                id: row

                required property int score
                required property var rewards

                endWidth: end.width + 36

                PrizeAndScore {
                    id: end
                    rewards: row.rewards
                    score: row.score
                }
            }
        }
        LoadingMark {
            anchors.fill: parent
            visible: root.viewModel.loading
        }
    }
}

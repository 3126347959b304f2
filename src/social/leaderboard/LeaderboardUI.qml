import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    objectName: "LeaderboardUI"

    LockedPage {
        anchors.fill: parent
        visible: root.viewModel.locked
        title: "Leaderboard"
        picture: "art/leaderboard/podium"
        pitch: "Climb past players from all over the world\nand win tournament chests!"
        guide: root.viewModel.unlockGuide
    }
    Item {
        anchors.fill: parent
        anchors.topMargin: 10
        anchors.leftMargin: (root.width - 1008) / 2
        anchors.rightMargin: anchors.leftMargin
        visible: !root.viewModel.locked

        TabStrip {
            id: tabs
            width: parent.width
            titles: ["Tournament", "Players", "Clans"]
            current: root.viewModel.tab
            onChosen: index => root.viewModel.TopBarChangeTab(index)
        }
        View {
            anchors.fill: parent
            anchors.topMargin: tabs.height + 8
            viewModel: root.viewModel.locked ? null : root.viewModel.panel
        }
        LoadingMark {
            anchors.fill: parent
            // Below the panels' own tabs too.
            anchors.topMargin: tabs.height + 116
            visible: root.viewModel.loading
        }
    }
}

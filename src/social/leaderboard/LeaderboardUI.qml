import QtQuick
import Brivane.Framework

TabbedPage {
    id: root

    required property var viewModel

    objectName: "LeaderboardUI"
    locked: root.viewModel.locked
    title: "Leaderboard"
    picture: "art/leaderboard/podium"
    pitch: "Climb past players from all over the world\nand win tournament chests!"
    guide: root.viewModel.unlockGuide
    titles: ["Tournament", "Players", "Clans"]
    current: root.viewModel.tab
    page: root.viewModel.panel
    onChosen: index => root.viewModel.TopBarChangeTab(index)

    LoadingMark {
        anchors.fill: parent
        // Below the panels' own tabs too.
        anchors.topMargin: root.tabsHeight + 116
        visible: root.viewModel.loading
    }
}

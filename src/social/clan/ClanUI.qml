import QtQuick
import Brivane.Framework

TabbedPage {
    id: root

    required property var viewModel

    objectName: "ClanUI"
    // A hidden page is kept, but its fields must not keep the keyboard.
    enabled: visible
    locked: root.viewModel.locked
    title: "Clans"
    picture: "art/clan/castle"
    pitch: "Chat with friends, share free hearts\nand win chests together!"
    guide: root.viewModel.unlockGuide
    tabsShown: !root.viewModel.inChat
    titles: ["Join", "Search", "Create"]
    current: root.viewModel.tab
    page: root.viewModel.page
    onChosen: index => root.viewModel.TopBarChangeTab(index)

    LoadingMark {
        anchors.fill: parent
        anchors.topMargin: root.tabsHeight
        visible: root.viewModel.loading
    }
}

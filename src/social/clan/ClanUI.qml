import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    objectName: "ClanUI"
    // A hidden page is kept, but its fields must not keep the keyboard.
    enabled: visible

    LockedPage {
        anchors.fill: parent
        visible: root.viewModel.locked
        title: "Clans"
        picture: "art/clan/castle"
        pitch: "Chat with friends, share free hearts\nand win chests together!"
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
            visible: !root.viewModel.inChat
            titles: ["Join", "Search", "Create"]
            current: root.viewModel.tab
            onChosen: index => root.viewModel.TopBarChangeTab(index)
        }
        View {
            anchors.fill: parent
            anchors.topMargin: tabs.visible ? tabs.height + 8 : 0
            viewModel: root.viewModel.locked ? null : root.viewModel.page
        }
        LoadingMark {
            anchors.fill: parent
            anchors.topMargin: tabs.height
            visible: root.viewModel.loading
        }
    }
}

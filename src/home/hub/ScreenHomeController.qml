import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel
    readonly property var parts: viewModel.parts
    readonly property real position: viewModel.scroller.position
    // How far the bars and buttons have moved out of the way of building, from 0 to 1.
    property real away: viewModel.buttonsAway ? 1 : 0

    // A side page is built when it first comes into view, and kept.
    component SidePage: Item {
        id: page

        property var viewModel
        property bool seen: false

        onVisibleChanged: seen = seen || visible
        visible: false

        NightBackdrop {}

        View {
            anchors.fill: parent
            anchors.topMargin: 190
            anchors.bottomMargin: 190
            viewModel: page.seen ? page.viewModel : null
        }
    }

    Behavior on away {
        NumberAnimation { duration: 300; easing.type: Easing.InOutQuad }
    }

    ScrollSnapRect {
        anchors.fill: parent
        viewModel: root.viewModel.scroller

        SidePage { viewModel: root.parts.shop }
        HomePage { viewModel: root.viewModel; away: root.away }
        SidePage { viewModel: root.parts.collection }
        SidePage { viewModel: root.parts.leaderboard }
        SidePage { viewModel: root.parts.clan }
    }

    HomeTopBar {
        y: -height * root.away
        width: parent.width
        visible: root.away < 1
        enabled: !root.viewModel.buttonsAway
        viewModel: root.viewModel
    }

    HomeBottomPanel {
        y: parent.height - height + 300 * root.away
        width: parent.width
        visible: root.away < 1
        enabled: !root.viewModel.buttonsAway
        scroller: root.viewModel.scroller
    }
}

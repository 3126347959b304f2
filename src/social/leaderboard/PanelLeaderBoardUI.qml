import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    objectName: "PanelLeaderBoardUI"

    SubTabStrip {
        titles: ["World", root.viewModel.countryName]
        current: root.viewModel.tab
        onChosen: index => root.viewModel.TopBarChangeTab(index)
    }
    Ranking {
        visible: root.viewModel.tab === 0
        model: root.viewModel.world
    }
    Ranking {
        visible: root.viewModel.tab === 1
        model: root.viewModel.country
    }

    component Ranking: RowList {
        anchors.fill: parent
        anchors.topMargin: 112
        spacing: 20
        delegate: UIPlayerRank {
            onClicked: root.viewModel.OnClickUser(player.userId, ui.PositionOf(portrait))
        }
    }
}

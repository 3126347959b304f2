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
    Repeater {
        // A list each, so that both keep their place.
        model: [root.viewModel.world, root.viewModel.country]

        RowList {
            required property int index
            required property var modelData

            anchors.fill: parent
            anchors.topMargin: 112
            visible: root.viewModel.tab === index
            spacing: 20
            model: modelData
            delegate: UIPlayerRank {
                onClicked: root.viewModel.OnClickUser(player.userId, ui.PositionOf(portrait))
            }
        }
    }
}

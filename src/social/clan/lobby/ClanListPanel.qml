import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    objectName: "ClanListPanel"

    RowList {
        anchors.fill: parent
        model: root.viewModel.clans
        delegate: ClanListItem {
            onClicked: root.viewModel.OnClickView(clanId)
        }
    }
    Art {
        objectName: "empty"
        anchors.centerIn: parent
        visible: root.viewModel.empty
        name: "art/clan/castle"
        width: 720
        height: 480
    }
}

import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    objectName: "SearchClanPanel"

    TextField {
        objectName: "query"
        y: 24
        width: search.x - 20
        height: 112
        placeholder: "Clan name"
        maximumLength: root.viewModel.queryLength
        text: root.viewModel.query
        onEdited: root.viewModel.SetQuery(text)
        onAccepted: root.viewModel.OnClickSearchClan()
    }
    Button {
        id: search
        objectName: "search"
        anchors.right: parent.right
        y: 22
        width: 170
        height: 116
        icon: "art/clan/search"
        onClicked: root.viewModel.OnClickSearchClan()
    }
    ClanListPanel {
        anchors.fill: parent
        anchors.topMargin: 156
        viewModel: root.viewModel
    }
}

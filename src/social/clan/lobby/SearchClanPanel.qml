import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    objectName: "SearchClanPanel"

    TextEntryRow {
        y: 24
        width: parent.width
        spacing: 20
        field.objectName: "query"
        placeholder: "Clan name"
        maximumLength: root.viewModel.queryLength
        text: root.viewModel.query
        button.objectName: "search"
        button.width: 170
        button.height: 116
        button.icon: "art/clan/search"
        onEdited: root.viewModel.SetQuery(text)
        onSubmitted: root.viewModel.OnClickSearchClan()
    }
    ClanListPanel {
        anchors.fill: parent
        anchors.topMargin: 156
        viewModel: root.viewModel
    }
}

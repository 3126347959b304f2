import QtQuick
import Brivane.Framework

RowList {
    id: root

    required property var viewModel

    objectName: "PanelClanLeaderBoardUI"
    model: viewModel.clans
    delegate: ClanRowPlate {
        id: row

        required property int clanId
        required property string members
        required property string score

        endWidth: 340
        onClicked: root.viewModel.ShowClanInfo(clanId)

        Row {
            x: row.width - width - 24
            y: 22

            CaptionedValue {
                caption: "Members"
                value: row.members
            }
            CaptionedValue {
                caption: "Score"
                value: row.score
            }
        }
    }
}

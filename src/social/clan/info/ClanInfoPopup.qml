import QtQuick
import Brivane.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        width: 1000
        height: 1680
        title: root.viewModel.clanName
        titleMinimumScale: 0.75
        onCloseClicked: root.viewModel.Hide()

        Art {
            x: 30
            y: 30
            name: root.viewModel.logo
            size: 220
        }
        Label {
            objectName: "description"
            x: 270
            y: 24
            width: parent.width - x - (edit.visible ? 150 : 36)
            height: 186
            horizontalAlignment: Text.AlignLeft
            text: root.viewModel.description
            size: 42
            fontSizeMode: Text.Fit
            minimumPixelSize: 32
            elide: Text.ElideRight
            color: Theme.ink
        }
        LineLabel {
            x: 270
            y: 212
            text: "Founded " + root.viewModel.createTime
            size: 30
            opacity: 0.65
        }
        IconButton {
            id: edit
            objectName: "edit"
            x: parent.width - width - 32
            y: 66
            size: 104
            visible: root.viewModel.canEdit
            icon: "art/clan/edit"
            onClicked: root.viewModel.ShowPopupClanReDescription()
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 280

            CaptionedValue {
                width: 280
                caption: "Members"
                value: root.viewModel.memberCount
            }
            CaptionedValue {
                width: 280
                caption: "Clan score"
                value: root.viewModel.score
            }
            CaptionedValue {
                width: 280
                caption: "Required level"
                value: root.viewModel.requiredLevel
            }
        }
        RowWell {
            anchors.topMargin: 392
            anchors.bottomMargin: action.visible ? 184 : 24
            model: root.viewModel.members
            delegate: ClanMemberInfoItem {
                id: row
                onClicked: root.viewModel.OnClickUser(player.userId, ui.PositionOf(row))
            }
        }
        Button {
            id: action
            objectName: root.viewModel.canLeave ? "leave" : "join"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 28
            width: 440
            height: 132
            visible: root.viewModel.canLeave || root.viewModel.canJoin
            text: root.viewModel.canLeave ? "Leave" : "Join"
            tone: root.viewModel.canLeave ? Theme.red : Theme.green
            onClicked: root.viewModel.canLeave ? root.viewModel.OnClickLeaveClan() : root.viewModel.OnClickJoinClan()
        }
    }
}

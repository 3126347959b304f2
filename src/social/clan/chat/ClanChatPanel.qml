import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    objectName: "ClanChatPanel"

    RowList {
        id: list

        function showNewest() {
            forceLayout();
            positionViewAtEnd();
        }

        anchors.fill: parent
        anchors.topMargin: header.height - 20
        anchors.bottomMargin: 190
        topMargin: 44
        bottomMargin: 0
        spacing: 22
        model: root.viewModel.messages
        delegate: ClanChatItem {
            onHelpClicked: root.viewModel.OnClickSendHelp(chatId)
        }
        onHeightChanged: Qt.callLater(showNewest)
        Component.onCompleted: Qt.callLater(showNewest)
    }
    Connections {
        target: root.viewModel
        function onScrollToNewest() { Qt.callLater(list.showNewest); }
    }
    EmptyNote {
        objectName: "empty"
        visible: list.count === 0
        picture: "art/clan/chat"
        text: root.viewModel.awaited ? "Your clan's chat comes with the connection" : "Say hello to your clan!"
        color: "white"
    }
    Slab {
        id: header
        width: parent.width
        height: 160
        radius: 52
        shadow: true

        Art {
            objectName: "logo"
            x: 22
            anchors.verticalCenter: parent.verticalCenter
            name: root.viewModel.logo
            size: 128
        }
        Title {
            x: 170
            anchors.verticalCenter: parent.verticalCenter
            width: info.x - x - 20
            horizontalAlignment: Text.AlignLeft
            text: root.viewModel.clanName
            size: 62
            minimumScale: 0.75
        }
        Button {
            id: info
            objectName: "info"
            x: parent.width - width - 24
            anchors.verticalCenter: parent.verticalCenter
            width: 190
            height: 104
            text: "Info"
            tone: Theme.blue
            onClicked: root.viewModel.OnClickShowInfoClan()
        }
    }
    Row {
        // Clear of the raised tab below.
        y: parent.height - 170
        spacing: 16

        Button {
            objectName: "callHelp"
            width: 300
            height: 112
            enabled: root.viewModel.helpWait === ""
            text: root.viewModel.helpWait || "Request"
            textSize: 42
            icon: "Icons/heart"
            tone: Theme.orange
            onClicked: root.viewModel.OnClickRequestCallHelpClan()
        }
        TextEntryRow {
            width: root.width - 316
            field.objectName: "message"
            placeholder: "Message"
            maximumLength: root.viewModel.draftLength
            text: root.viewModel.draft
            button.objectName: "send"
            button.icon: "art/clan/send"
            button.iconSize: button.height * 0.62
            onEdited: root.viewModel.SetDraft(text)
            onSubmitted: root.viewModel.OnClickNewMessage()
        }
    }
}

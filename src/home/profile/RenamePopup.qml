import QtQuick
import Brivane.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        height: 940
        title: "Your Name"
        onCloseClicked: root.viewModel.Hide()

        PlayerAvatar {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 36
            size: 240
            isPlayerAva: true
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 290
            text: "What shall we call you?"
            size: 50
        }

        TextEntry {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 384
            fieldName: "name"
            maximumLength: root.viewModel.maxLength
            placeholder: root.viewModel.hint
            buttonName: "confirm"
            buttonText: "Confirm"
            onSubmitted: text => root.viewModel.SubmitNameChange(text)
        }
    }
}

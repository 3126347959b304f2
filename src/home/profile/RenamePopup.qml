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

        TextField {
            id: field

            objectName: "name"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 384
            maximumLength: root.viewModel.maxLength
            placeholder: root.viewModel.hint
            onAccepted: root.viewModel.SubmitNameChange(text)
            Component.onCompleted: input.forceActiveFocus()
        }

        Button {
            objectName: "confirm"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 536
            text: "Confirm"
            onClicked: root.viewModel.SubmitNameChange(field.text)
        }
    }
}

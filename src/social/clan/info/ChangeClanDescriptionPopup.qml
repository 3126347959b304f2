import QtQuick
import Brivane.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        width: 960
        height: 860
        title: "Description"
        onCloseClicked: root.viewModel.Hide()

        Art {
            x: 60
            y: 40
            name: "art/clan/chat"
            size: 190
        }
        Label {
            x: 280
            y: 40
            width: 550
            height: 170
            text: "Tell other players what your clan is about."
        }
        TextEntry {
            x: 44
            y: 270
            width: parent.width - 2 * x
            fieldName: "description"
            fieldHeight: 112
            spacing: 64
            placeholder: "Description"
            maximumLength: root.viewModel.maxLength
            text: root.viewModel.description
            buttonName: "save"
            buttonText: "Save"
            onSubmitted: text => root.viewModel.OnClickChangeDes(text)
        }
    }
}

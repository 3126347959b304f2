import QtQuick
import Brivane.Framework

// "Are you sure?" Children show what would be lost.
PopupView {
    id: root

    property alias title: panel.title
    property alias message: message.text
    default property alias stakes: stakes.data

    // Named, because children given here would otherwise count as stakes.
    content: Panel {
        id: panel

        anchors.centerIn: parent
        height: column.height + 290
        onCloseClicked: root.viewModel.OnClickNo()

        Column {
            id: column

            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            spacing: 36

            Column {
                id: stakes

                width: 740
                spacing: 16
            }

            Label {
                id: message

                width: 740
                size: 52
            }

            Row {
                spacing: 30

                Button {
                    objectName: "giveUp"
                    width: 355
                    tone: Theme.red
                    text: "Give up"
                    onClicked: root.viewModel.OnClickGiveUp()
                }

                Button {
                    objectName: "no"
                    width: 355
                    text: "No"
                    onClicked: root.viewModel.OnClickNo()
                }
            }
        }
    }
}

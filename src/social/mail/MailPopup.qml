import QtQuick
import Brivane.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        width: 960
        height: 1400
        title: "Mailbox"
        onCloseClicked: root.viewModel.Hide()

        RowWell {
            id: list
            model: root.viewModel.rows
            delegate: ItemMail {
                onClicked: root.viewModel.ShowDetail(index)
            }

            EmptyNote {
                visible: list.count === 0
                picture: "art/mail/mailbox"
                text: "No mail yet."
            }
        }
    }
}

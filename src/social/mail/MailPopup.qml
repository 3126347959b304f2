import QtQuick
import Brivane.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        width: 960
        // A few letters do not sit in a tall empty well.
        height: Math.min(1400, Math.max(900, list.contentHeight + 320))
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

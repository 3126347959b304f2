import QtQuick
import Brivane.Framework

ContinuePopup {
    title: "Out of Space!"
    description: `Continue by removing <color=#6D55FF>+${viewModel.amount}</color> rows`

    Art {
        anchors.centerIn: parent
        name: "art/level/clear_rows"
        size: 400
    }
}

import QtQuick
import Brivane.Framework

ShopItem {
    id: root

    tone: Theme.red
    nameColor: viewModel.nameColor

    TimerPill {
        anchors.right: parent.right
        y: -48
        text: root.viewModel.timer
    }
}

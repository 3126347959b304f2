import QtQuick
import Brivane.Framework

ContinuePopup {
    id: root

    title: "Out of Moves!"
    description: `Continue with <color=#6D55FF>+${viewModel.amount}</color> Moves`

    Art {
        anchors.centerIn: parent
        name: "art/level/extra_moves"
        size: 330
    }

    Title {
        anchors.centerIn: parent
        text: "+" + root.viewModel.amount
        size: 130
        outlineColor: Theme.blue.lip
    }
}

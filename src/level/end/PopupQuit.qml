import QtQuick
import Brivane.Framework

GiveUpPopup {
    id: root

    title: "Quit Level?"
    message: "You will lose your progress!"

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "art/level/jelly_worried"
        size: 320
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 40

        StakeTile {
            visible: root.viewModel.heartLose > 0
            icon: "art/level/broken_heart"
            text: "-" + root.viewModel.heartLose
        }

        StakeTile {
            icon: "art/level/die"
            text: "x" + root.viewModel.diceLose
        }
    }
}

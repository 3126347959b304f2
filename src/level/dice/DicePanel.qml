import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    objectName: "dice"
    width: 140
    height: 132

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "art/level/die"
        size: 104

        Landmark { name: "levelDice" }
    }

    Bar {
        y: 98
        width: parent.width
        height: 32
        value: root.viewModel.fill
        tone: Theme.yellow
        border.color: Theme.violet.light
        border.width: 3
    }

    Badge {
        x: 92
        y: 34
        size: 56
        text: root.viewModel.dice > 0 ? root.viewModel.dice : ""
    }
}

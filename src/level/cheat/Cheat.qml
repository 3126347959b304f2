import QtQuick
import Brivane.Framework

Column {
    id: root

    required property var viewModel

    objectName: "Cheat"
    spacing: 12

    Button {
        objectName: "toggle"
        width: 150
        height: 76
        text: "Test"
        tone: root.viewModel.open ? Theme.red : Theme.blue
        onClicked: root.viewModel.Toggle()
    }

    Card {
        width: actions.width + 40
        height: actions.height + 52
        visible: root.viewModel.open

        InputShield {}

        Grid {
            id: actions

            anchors.centerIn: parent
            columns: 2
            spacing: 14

            Repeater {
                model: root.viewModel.actions

                Button {
                    required property var modelData

                    objectName: modelData.action
                    width: 290
                    height: 96
                    text: modelData.label
                    tone: Theme.blue
                    onClicked: root.viewModel[modelData.action]()
                }
            }
        }
    }
}

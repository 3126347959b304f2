import QtQuick
import Brivane.Framework

PopupView {
    id: root

    readonly property bool single: viewModel.icons.length === 1

    Panel {
        anchors.centerIn: parent
        height: 1120
        title: root.viewModel.title
        closable: false

        Rays {
            id: rays

            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
        }

        Row {
            anchors.centerIn: rays
            spacing: 20

            Repeater {
                model: root.viewModel.icons

                Art {
                    required property string modelData

                    name: modelData
                    size: root.single ? 340 : 230

                    Title {
                        x: parent.width - width
                        y: parent.height - height * 0.7
                        text: root.viewModel.quantityText
                        size: root.single ? 96 : 76
                    }
                }
            }
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 550
            width: 720
            height: 140
            text: root.viewModel.description
            size: 48
        }

        Button {
            objectName: "claim"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 716
            text: "Claim"
            onClicked: root.viewModel.OnGet()
        }
    }
}

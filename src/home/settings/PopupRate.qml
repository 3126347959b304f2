import QtQuick
import Brivane.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        height: 1100
        title: "Having Fun?"
        closable: false

        Rays {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 90
            size: 440
        }

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 190
            name: "art/kit/logo"
            size: 250
        }

        Repeater {
            model: 5

            Art {
                required property int index
                readonly property real angle: (index - 2) * 0.56

                x: parent.width / 2 + 320 * Math.sin(angle) - size / 2
                y: 350 - 260 * Math.cos(angle) - size / 2
                rotation: (index - 2) * 22
                name: "art/kit/star"
                size: 140 - 14 * Math.abs(index - 2)
            }
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 530
            width: 720
            text: "If you enjoy Brivane,\nwould you give it a rating?"
            size: 50
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 700
            spacing: 32

            Button { objectName: "no"; width: 340; tone: Theme.red; text: "No"; onClicked: root.viewModel.Hide() }
            Button { objectName: "yes"; width: 340; text: "Yes"; onClicked: root.viewModel.OnClickYes() }
        }
    }
}

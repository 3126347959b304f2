import QtQuick
import Brivane.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        height: 1080
        title: "Need Jelly?"
        onCloseClicked: root.viewModel.Hide()

        Rays {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            size: 480
        }

        Repeater {
            // Centre and tilt.
            model: [[150, 330, -18], [200, 140, 14], [630, 130, -12], [680, 320, 20]]

            JellyIngredient {
                required property int index
                required property var modelData

                x: modelData[0] - width / 2
                y: modelData[1] - height / 2
                rotation: modelData[2]
                color: [0, 3, 6, 1][index]
            }
        }

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 110
            name: "Icons/area_resource"
            size: 290
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 510
            width: 720
            text: "Win levels to collect jelly.\nEvery piece you clear counts!"
            size: 50
        }

        Button {
            objectName: "play"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 680
            text: "Play"
            onClicked: root.viewModel.OnClickBtnPlay()
        }
    }
}

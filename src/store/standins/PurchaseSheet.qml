import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    Dimmer {}
    Slab {
        id: sheet

        // It runs on below the window's edge, so that only its top corners are round.
        property real rise: 0

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - rise
        width: 1040
        height: 900
        radius: 80
        tone: Theme.cream

        NumberAnimation on rise { to: 780; duration: 280; easing.type: Easing.OutCubic }

        Label {
            x: 70
            y: 44
            text: "Practice store"
            size: 48
            color: Theme.accent
        }
        Well {
            x: 56
            y: 128
            width: parent.width - 112
            height: 220

            Art {
                x: 30
                anchors.verticalCenter: parent.verticalCenter
                name: "art/shop/bag"
                size: 170
            }
            Label {
                x: 224
                width: 430
                height: parent.height
                horizontalAlignment: Text.AlignLeft
                text: root.viewModel.title
                size: 60
                color: Theme.ink
            }
            Label {
                anchors.right: parent.right
                anchors.rightMargin: 40
                height: parent.height
                text: root.viewModel.price
                size: 68
                color: Theme.green.lip
            }
        }
        Label {
            y: 380
            width: parent.width
            text: "This is a pretend purchase.\nNo money is taken."
            size: 50
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 560
            spacing: 40
            enabled: root.viewModel.awaitingAnswer

            Button {
                objectName: "cancel"
                width: 440
                text: "Cancel"
                tone: Theme.red
                onClicked: root.viewModel.Answer(false)
            }
            Button {
                objectName: "buy"
                width: 440
                text: "Buy"
                onClicked: root.viewModel.Answer(true)
            }
        }
    }
}

import QtQuick
import Brivane.Framework

// The invitation to join an event.
Panel {
    id: root

    required property var popup

    anchors.centerIn: parent
    height: 1180
    title: popup.eventName
    onCloseClicked: popup.Hide()

    Art {
        id: backdrop

        anchors.horizontalCenter: parent.horizontalCenter
        y: 34
        width: 760
        height: 460
        name: root.popup.pictures[0]

        MoveUpDown {
            anchors.fill: parent
            speed: 2
            reach: 8

            Art {
                anchors.centerIn: parent
                width: 520
                height: 350
                name: root.popup.pictures[1]
            }
        }
    }

    TimerPill {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: backdrop.bottom
        text: root.popup.timerText
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 540
        width: 720
        height: 220
        size: 50
        text: root.popup.description
    }

    Button {
        objectName: "start"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 780
        text: "Start"
        onClicked: root.popup.OnClickStart()
    }
}

import QtQuick
import Brivane.Framework

// The picture frame of an event's scene, with its name, countdown and close button. Children go in the
// scene, which is 960 × 1660.
Item {
    id: root

    required property var popup
    property var tone: Theme.violet
    default property alias content: scene.data

    anchors.centerIn: parent
    anchors.verticalCenterOffset: 20
    width: 1016
    height: 1716

    Rectangle {
        y: 18
        width: root.width
        height: root.height
        radius: rim.radius
        color: root.tone.lip
    }

    Item {
        id: scene

        anchors.fill: parent
        anchors.margins: 28
        clip: true
    }

    // Thick enough to cover the scene's square corners.
    Rectangle {
        id: rim

        anchors.fill: parent
        radius: 90
        color: "transparent"
        border.color: root.tone.base
        border.width: 32

        Rectangle {
            anchors.fill: parent
            anchors.margins: 24
            radius: 66
            color: "transparent"
            border.color: root.tone.light
            border.width: 9
        }
    }

    Slab {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -56
        width: 680
        height: 156
        radius: 64
        tone: root.tone
        glossy: true
        shadow: true

        Title {
            anchors.centerIn: parent
            width: parent.width - 70
            size: 80
            text: root.popup.eventName
        }
    }

    TimerPill {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 106
        text: root.popup.timerText
    }

    CloseButton {
        x: parent.width - 108
        y: -40
        visible: root.popup.closable
        onClicked: root.popup.Hide()
    }
}

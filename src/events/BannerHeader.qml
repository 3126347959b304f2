import QtQuick
import Brivane.Framework

// The illustrated top of a full-window popup, with its title, countdown and close button.
Item {
    id: root

    property alias art: picture.name
    property alias title: heading.text
    property alias timer: pill.text
    property alias closable: closeButton.enabled

    signal closeClicked

    width: parent.width

    // Drawn for the widest stage; a narrower one crops its sides.
    Art {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        width: 1440
        height: root.height
    }

    Title {
        id: heading

        anchors.horizontalCenter: parent.horizontalCenter
        y: 44
        size: 96
    }

    TimerPill {
        id: pill

        x: 40
        y: root.height - 92
    }

    CloseButton {
        id: closeButton

        x: root.width - width - 24
        y: 34
        onClicked: root.closeClicked()
    }
}

import QtQuick

// A titled frame around a cream card, with a close button on its corner. Children go on the card.
Item {
    id: root

    property alias title: heading.text
    // Set for a title that a player or the server wrote, which may be of any length.
    property alias titleMinimumScale: heading.minimumScale
    property alias tone: frame.tone
    property alias closable: closeButton.visible
    property alias closeEnabled: closeButton.enabled
    default property alias content: card.data

    signal closeClicked

    width: 900
    height: 1060

    Slab {
        id: frame

        anchors.fill: parent
        radius: 96
        lip: 20
        shadow: true
    }

    Title {
        id: heading

        anchors.horizontalCenter: parent.horizontalCenter
        y: 82 - height / 2
        width: parent.width - 220
        size: 84
    }

    Rectangle {
        id: card

        anchors.fill: parent
        anchors.margins: 36
        anchors.topMargin: 152
        anchors.bottomMargin: 56
        radius: 66
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.cream.light }
            GradientStop { position: 1; color: Theme.cream.base }
        }
    }

    CloseButton {
        id: closeButton

        x: parent.width - 96
        y: -46
        onClicked: root.closeClicked()
    }
}

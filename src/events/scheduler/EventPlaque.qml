import QtQuick
import Brivane.Framework

// A captioned figure that hangs over an event's scene.
Card {
    property alias caption: heading.text
    property alias text: figure.text
    property alias icon: picture.name

    width: 270
    height: 150
    radius: 40
    shadow: true

    Label {
        id: heading

        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        size: 34
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 52
        spacing: 8

        Art {
            id: picture

            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            size: 62
        }

        Label {
            id: figure

            size: 58
            color: Theme.accent
        }
    }
}

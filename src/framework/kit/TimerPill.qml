import QtQuick

// A countdown with its little clock.
Rectangle {
    property alias text: label.text

    width: label.implicitWidth + 116
    height: 64
    radius: 32
    color: Qt.alpha(Theme.ink, 0.85)

    Art {
        x: -8
        anchors.verticalCenter: parent.verticalCenter
        name: "art/kit/clock"
        size: 80
    }

    Label {
        id: label

        x: 86
        anchors.verticalCenter: parent.verticalCenter
        size: 40
        color: "white"
    }
}

import QtQuick
import Brivane.Framework

// What is gained on the left, and what it costs on a plate at the right.
Button {
    id: root

    property string gain
    property string gainIcon
    property string cost
    property string costIcon

    width: 680

    component Amount: Row {
        property alias icon: picture.name
        property alias text: label.text
        property alias outlineColor: label.outlineColor

        spacing: 12

        Art {
            id: picture

            size: 82
        }
        Title {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            size: 62
        }
    }

    Amount {
        x: (plate.x - width) / 2 + 10
        anchors.verticalCenter: plate.verticalCenter
        icon: root.gainIcon
        text: root.gain
        outlineColor: root.tone.lip
    }
    Rectangle {
        id: plate

        x: root.width - width - 18
        y: 17
        width: 300
        height: 104
        radius: 40
        color: Qt.alpha(root.tone.lip, 0.5)

        Amount {
            anchors.centerIn: parent
            icon: root.costIcon
            text: root.cost
            outlineColor: root.tone.lip
        }
    }
}

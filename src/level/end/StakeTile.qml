import QtQuick
import Brivane.Framework

// Something won or lost: its picture, with the amount beneath.
Well {
    property alias icon: picture.name
    property alias text: label.text
    property alias textColor: label.color

    width: 290
    height: 270

    Art {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        y: 22
        size: 156
    }

    Title {
        id: label

        anchors.horizontalCenter: parent.horizontalCenter
        y: 212 - height / 2
        size: 72
    }
}

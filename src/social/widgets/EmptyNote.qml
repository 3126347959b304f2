import QtQuick
import Brivane.Framework

// What an empty list shows.
Column {
    property alias picture: picture.name
    property alias text: label.text
    property alias color: label.color

    anchors.centerIn: parent
    width: 640
    spacing: 24

    Art {
        id: picture
        width: parent.width
        height: 280
    }
    Label {
        id: label
        width: parent.width
        size: 46
    }
}

import QtQuick
import Brivane.Framework

// A medal for the first places, a number for the rest.
Item {
    id: root

    required property var place

    width: 96
    height: 96

    Art {
        anchors.fill: parent
        name: root.place.icon
    }
    Label {
        anchors.fill: parent
        text: root.place.number
        size: 50
        fontSizeMode: Text.HorizontalFit
        wrapMode: Text.NoWrap
    }
}

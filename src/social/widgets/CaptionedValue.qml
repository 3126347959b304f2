import QtQuick
import Brivane.Framework

Column {
    property alias caption: caption.text
    property alias value: value.text

    width: 150
    spacing: -6

    Label {
        id: caption
        width: parent.width
        size: 30
        opacity: 0.65
    }
    Label {
        id: value
        width: parent.width
        height: 62
        size: 48
        color: Theme.accent
        fontSizeMode: Text.HorizontalFit
        wrapMode: Text.NoWrap
    }
}

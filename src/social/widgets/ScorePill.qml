import QtQuick
import Brivane.Framework

Rectangle {
    property alias icon: icon.name
    property alias text: label.text
    property alias textColor: label.color

    width: 190
    height: 68
    radius: height / 2
    color: "#2470431C"

    Art {
        id: icon
        x: -14
        anchors.verticalCenter: parent.verticalCenter
        name: "art/kit/star"
        size: 76
    }
    Label {
        id: label
        anchors.fill: parent
        anchors.leftMargin: 60
        anchors.rightMargin: 14
        size: 40
        fontSizeMode: Text.HorizontalFit
        wrapMode: Text.NoWrap
    }
}

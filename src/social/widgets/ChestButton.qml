import QtQuick
import Brivane.Framework

ZLButton {
    property alias name: picture.name

    objectName: "chest"
    width: 112
    height: width

    Art {
        id: picture
        anchors.fill: parent
    }
}

import QtQuick
import Brivane.Framework

MyScrollRect {
    objectName: "list"
    topMargin: 20
    bottomMargin: 24
}

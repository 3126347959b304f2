import QtQuick
import Brivane.Framework

TabStrip {
    anchors.horizontalCenter: parent.horizontalCenter
    y: 10
    width: 720
    height: 92
    tone: Theme.blue
}

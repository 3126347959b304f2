import QtQuick
import Brivane.Framework

// The card of one list row. The player's own stands out.
ZLButton {
    id: root

    property bool own: false
    property var tone: own ? Theme.mint : Theme.cream

    width: ListView.view ? ListView.view.width : 0
    height: 150
    pressedScale: 0.985

    Slab {
        anchors.fill: parent
        tone: root.tone
        radius: 40
        lip: 10
    }
}

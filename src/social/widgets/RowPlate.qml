import QtQuick
import Brivane.Framework

// The card of one list row. The player's own stands out.
ZLButton {
    id: root

    property bool own: false
    property bool faded: false

    width: ListView.view ? ListView.view.width : 0
    height: 150
    pressedScale: 0.985

    Slab {
        anchors.fill: parent
        tone: root.own ? Theme.mint : root.faded ? Theme.tone("#F6F3FB", "#E2DCEE", "#B0A8C8") : Theme.cream
        radius: 40
        lip: 10
    }
}

import QtQuick
import Brivane.Framework

// A bundle's coins, in gold. Hidden when there are none.
Row {
    id: root

    property int amount
    property int size
    property alias withCoin: coin.visible

    visible: amount > 0

    Art {
        id: coin

        anchors.verticalCenter: parent.verticalCenter
        name: "Icons/coin"
        size: root.size * 0.95
    }
    Title {
        text: root.amount
        size: root.size
        color: Theme.yellow.light
        outlineColor: Theme.cocoa
    }
}

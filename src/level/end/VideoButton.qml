import QtQuick
import Brivane.Framework

Button {
    id: root

    property bool paysCoins: false

    width: 620
    tone: Theme.orange
    icon: "art/kit/video"

    Art {
        x: parent.width - 132
        y: 26
        visible: root.paysCoins
        name: "Icons/coin"
        size: 88
    }
}

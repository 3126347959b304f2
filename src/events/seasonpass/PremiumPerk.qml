import QtQuick
import Brivane.Framework

// One of the three things that the premium pass brings.
Card {
    id: root

    required property int perk
    required property int maxHeart
    readonly property var looks: [
        { icon: "art/chests/gold", text: "A premium reward at every level" },
        { icon: "Icons/heart", text: "Hold " + maxHeart + " hearts all season" },
        { icon: "art/seasonpass/bank", text: "A Bonus Bank that earns coins daily" }
    ]

    width: 750
    height: 156
    tone: Theme.tone("#FFF3B0", "#FFD466", "#D9962A")

    Art {
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        name: root.looks[root.perk].icon
        size: 126
    }

    Label {
        x: 176
        width: parent.width - x - 110
        height: parent.height
        horizontalAlignment: Text.AlignLeft
        text: root.looks[root.perk].text
    }
}

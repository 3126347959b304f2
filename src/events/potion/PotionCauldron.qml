import QtQuick
import Brivane.Framework
import Brivane.Native.Framework

// Simmers over its fire, and boils over on request.
Item {
    id: root

    property real time: 0
    property real boil: 0

    function boilOver() {
        boiling.restart();
    }

    width: 430
    height: 316

    NumberAnimation on time {
        from: 0
        to: 1
        duration: 3000
        loops: Animation.Infinite
        Sight.pauses: true
    }

    SequentialAnimation {
        id: boiling

        NumberAnimation { target: root; property: "boil"; to: 1; duration: 350; easing.type: Easing.OutBack }
        NumberAnimation { target: root; property: "boil"; to: 0; duration: 1000; easing.type: Easing.InQuad }
    }

    Art {
        width: root.width
        height: root.height
        name: "art/potion/cauldron"
        transformOrigin: Item.Bottom
        scale: 1 + 0.12 * root.boil
        rotation: 4 * root.boil * Math.sin(root.time * 24 * Math.PI)
    }

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 222
        width: 198
        height: 113
        name: "art/potion/fire"
        transformOrigin: Item.Bottom
        scale: 1 + 0.04 * Math.sin(root.time * 14 * Math.PI) + 0.3 * root.boil
    }

    Repeater {
        model: 9

        Rectangle {
            required property int index
            readonly property real rise: (root.time + index * 4 / 9) % 1

            x: 215 + (index - 4) * (26 + 26 * root.boil * rise) - radius
            y: 44 - rise * (110 + 260 * root.boil) - radius
            width: (18 + index * 7 % 20) * (1 + root.boil)
            height: width
            radius: width / 2
            opacity: Math.min(rise * 8, 1 - rise)
            color: Theme.green.light
            border.color: "white"
            border.width: 3
        }
    }
}

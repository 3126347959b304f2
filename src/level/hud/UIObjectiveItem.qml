import QtQuick
import Brivane.Framework

NodeItem {
    id: root

    required property var entry
    readonly property int amount: entry.amount

    objectName: entry.landmark
    width: 132
    height: 132
    node: entry
    onAmountChanged: glint.restart()

    Landmark { name: root.entry.landmark }

    Art {
        anchors.centerIn: parent
        name: root.entry.icon
        size: 124
    }

    Art {
        id: sparkle

        anchors.centerIn: parent
        name: "art/fx/flash"
        size: 190
        opacity: 0

        NumberAnimation {
            id: glint

            target: sparkle
            property: "opacity"
            from: 0.9
            to: 0
            duration: 300
        }
    }

    Title {
        x: 118 - width / 2
        y: 74
        visible: root.amount > 0
        text: root.amount
        size: 58
    }

    Art {
        objectName: "complete"
        x: 74
        y: 70
        visible: root.amount <= 0
        name: "art/kit/check"
        size: 80
        scale: visible ? 1 : 0

        Behavior on scale {
            NumberAnimation { duration: 250; easing.type: Easing.OutBack }
        }
    }
}

import QtQuick
import Brivane.Framework

// Up to three rewards on one centred line, and more on two.
Column {
    id: root

    property var rewards: []
    property real itemSize
    property real gap
    readonly property int firstLine: rewards.length > 3 ? Math.ceil(rewards.length / 2) : rewards.length

    Repeater {
        model: root.rewards.length > root.firstLine ? 2 : 1

        RewardRow {
            required property int index

            anchors.horizontalCenter: root.horizontalCenter
            rewards: index === 0 ? root.rewards.slice(0, root.firstLine) : root.rewards.slice(root.firstLine)
            itemSize: root.itemSize
            spacing: root.gap
        }
    }
}

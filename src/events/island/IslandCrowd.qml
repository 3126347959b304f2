import QtQuick
import Brivane.Framework

// The avatars, standing around this item's position.
Item {
    id: root

    required property var avatars
    property real size: 100

    Repeater {
        model: root.avatars

        NodeItem {
            id: member

            required property var entry

            x: -width / 2
            y: -height * 0.8
            width: root.size * (entry.isPlayer ? 1.25 : 1)
            height: width
            node: entry

            PlayerAvatar {
                size: member.width
                isPlayerAva: member.entry.isPlayer
                avatarId: member.entry.avatarId
                frameId: member.entry.frameId
            }
        }
    }
}

import QtQuick

// Shows a list of sprites around its own position.
Item {
    id: root

    property alias sprites: repeater.model
    property real sharpness: 1

    Repeater {
        id: repeater

        NodeItem {
            id: sprite

            required property var entry

            node: entry

            RewardItem {
                x: -size / 2
                y: -size / 2
                icon: sprite.entry.art
                text: sprite.entry.text
                size: sprite.entry.size
                sharpness: root.sharpness
            }
        }
    }
}

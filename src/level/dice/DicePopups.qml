import QtQuick
import Brivane.Framework

// The points just collected, drifting away from this item's position.
Item {
    property alias popups: repeater.model

    Repeater {
        id: repeater

        NodeItem {
            id: popup

            required property var entry

            node: entry

            Title {
                anchors.centerIn: parent
                text: popup.entry.text
                size: 44
                color: Theme.yellow.light
            }
        }
    }
}

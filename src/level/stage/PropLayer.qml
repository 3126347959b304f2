import QtQuick
import Brivane.Framework

BoardSpace {
    id: root

    property alias props: repeater.model

    Repeater {
        id: repeater

        NodeItem {
            id: prop

            required property var entry

            node: entry
            unit: root.unit
            x: -pivotX
            y: -pivotY
            width: Math.max(entry.size.width, 0) * unit
            height: Math.max(entry.size.height, 0) * unit
            pivotX: width * entry.pivot.x
            pivotY: height * entry.pivot.y

            Art {
                name: prop.entry.art
                width: prop.width
                height: prop.height
            }
        }
    }
}

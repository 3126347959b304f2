import QtQuick
import Brivane.Framework

// A dessert: its layers as far as they are built, over the ghosts of those still to come.
Item {
    id: root

    property var entity
    property real sharpness: 1

    width: 800
    height: 800

    Repeater {
        model: root.entity.elements

        BuidlingFeatureElement {
            required property var entry

            element: entry
            sharpness: root.sharpness
        }
    }
}

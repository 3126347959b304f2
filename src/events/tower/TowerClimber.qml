import QtQuick
import Brivane.Framework

// The jelly in the propeller cap.
MoveUpDown {
    id: root

    required property string pose

    width: 184
    height: 184
    speed: pose === "idle" ? 3 : 14
    reach: pose === "idle" ? 0 : 6
    rotation: pose === "fall" ? 18 * Math.cos(phase) : 0

    Item {
        anchors.fill: parent
        transform: Scale {
            origin.y: root.height
            yScale: 1 + 0.035 * Math.sin(root.phase)
        }

        Art {
            size: root.width
            name: "art/tower/climber_" + root.pose
        }

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 23
            name: "art/tower/propeller"
            transform: Scale {
                origin.x: 60
                xScale: root.pose === "fall" ? 1 : Math.cos(root.phase * (root.pose === "move" ? 2 : 1))
            }
        }
    }
}

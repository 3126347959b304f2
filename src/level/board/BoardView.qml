import QtQuick
import Brivane.Framework

// The board's frame, tiles and items.
BoardSpace {
    id: root

    required property var scene
    readonly property int liftedZ: 20

    Rectangle {
        readonly property real rim: root.unit * 0.17

        x: -width / 2
        y: (1 - root.scene.size.height / 2) * root.unit - rim
        width: root.scene.size.width * root.unit + 2 * rim
        height: (root.scene.size.height - 1) * root.unit + 2 * rim
        radius: root.unit * 0.32
        color: Theme.night.lip
        border.color: "#A48CFF"
        border.width: root.unit * 0.065
    }

    // In here, lengths are in cells.
    Item {
        scale: root.unit

        Repeater {
            model: root.scene.tiles

            Art {
                required property var entry

                x: entry.x - 0.5
                y: -entry.y - 0.5
                z: entry.lifted ? root.liftedZ - 1 : -1
                name: entry.art
                size: 1
                sharpness: root.unit
                fillMode: Image.Stretch
            }
        }

        Repeater {
            model: root.scene.pieces

            Art {
                id: piece

                required property var entry

                objectName: name.split("/").pop()
                z: entry.z + (entry.lifted ? root.liftedZ : 0)
                name: entry.art
                size: 1
                sharpness: root.unit * 1.25
                fillMode: Image.Stretch
                transform: Matrix4x4 { matrix: piece.entry.pose }
            }
        }

        Repeater {
            model: root.scene.obstacles

            NodeItem {
                id: obstacle

                required property var entry

                x: -0.5
                y: -0.5
                z: entry.z + (entry.lifted ? root.liftedZ : 0)
                width: 1
                height: 1
                node: entry

                Repeater {
                    model: obstacle.entry.layers

                    Art {
                        required property string modelData

                        name: modelData
                        size: 1
                        sharpness: root.unit * 1.25
                        fillMode: Image.Stretch
                    }
                }
            }
        }

        Rectangle {
            anchors.centerIn: parent
            z: root.liftedZ / 2
            width: 40
            height: 40
            visible: root.scene.dimmed
            color: Theme.dimmer
        }
    }
}

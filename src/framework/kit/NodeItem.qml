import QtQuick

// Mirrors a C++ node. Lay it out where the node's origin is: the node moves it from there, y up.
Item {
    id: root

    property var node
    // Stage units to one unit of the node's position.
    property real unit: 1
    property real pivotX: width / 2
    property real pivotY: height / 2

    visible: node.active
    opacity: node.opacity
    z: node.z
    transform: [
        Scale {
            origin.x: root.pivotX
            origin.y: root.pivotY
            xScale: root.node.scaleX
            yScale: root.node.scaleY
        },
        Rotation {
            origin.x: root.pivotX
            origin.y: root.pivotY
            angle: -root.node.rotation
        },
        Translate {
            x: root.node.x * root.unit
            y: -root.node.y * root.unit
        }
    ]
}

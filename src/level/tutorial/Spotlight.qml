import QtQuick
import QtQuick.Shapes
import Brivane.Framework

// Dims the stage and swallows all input, except on the item that a landmark marks.
Item {
    id: root

    required property string target
    property real margin: 22
    // Where the item is now.
    property rect hole

    anchors.fill: parent
    // With nothing to press there would be no way on.
    visible: hole.width > 0

    // Follows the item as it moves, which draws the frames that it is followed in.
    Connections {
        target: ui

        function onFrame() {
            root.hole = ui.BoundsOf(root.target, root);
        }
    }

    Component.onCompleted: hole = ui.BoundsOf(target, root)

    Shape {
        anchors.fill: parent

        ShapePath {
            fillColor: Theme.dimmer
            fillRule: ShapePath.OddEvenFill
            strokeWidth: -1

            PathSvg {
                readonly property real r: rim.radius
                readonly property real w: rim.width - 2 * r
                readonly property real h: rim.height - 2 * r
                readonly property string corner: `a ${r} ${r} 0 0 1`

                path: `M 0 0 H ${root.width} V ${root.height} H 0 Z M ${rim.x + r} ${rim.y} `
                    + `h ${w} ${corner} ${r} ${r} v ${h} ${corner} ${-r} ${r} `
                    + `h ${-w} ${corner} ${-r} ${-r} v ${-h} ${corner} ${r} ${-r} Z`
            }
        }
    }

    Rectangle {
        id: rim

        x: root.hole.x - root.margin
        y: root.hole.y - root.margin
        width: root.hole.width + 2 * root.margin
        height: root.hole.height + 2 * root.margin
        radius: 64
        color: "transparent"
        border.color: Theme.yellow.light
        border.width: 7
    }

    InputShield { anchors.bottomMargin: root.height - root.hole.top }
    InputShield { anchors.topMargin: root.hole.bottom }
    InputShield { anchors.rightMargin: root.width - root.hole.left }
    InputShield { anchors.leftMargin: root.hole.right }
}

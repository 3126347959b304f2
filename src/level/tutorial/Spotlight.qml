import QtQuick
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

    FrameAnimation {
        running: true
        onTriggered: root.hole = ui.BoundsOf(root.target, root)
    }

    Component.onCompleted: hole = ui.BoundsOf(target, root)

    // The dimming is the very thick border of a rectangle around the hole.
    Rectangle {
        readonly property real reach: 2800

        x: root.hole.x - root.margin - reach
        y: root.hole.y - root.margin - reach
        width: root.hole.width + 2 * (root.margin + reach)
        height: root.hole.height + 2 * (root.margin + reach)
        radius: reach + 64
        color: "transparent"
        border.color: Theme.dimmer
        border.width: reach

        Rectangle {
            anchors.fill: parent
            anchors.margins: parent.reach - 4
            radius: 68
            color: "transparent"
            border.color: Theme.yellow.light
            border.width: 7
        }
    }

    InputShield { anchors.bottomMargin: root.height - root.hole.top }
    InputShield { anchors.topMargin: root.hole.bottom }
    InputShield { anchors.rightMargin: root.width - root.hole.left }
    InputShield { anchors.leftMargin: root.hole.right }
}

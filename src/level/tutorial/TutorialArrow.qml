import QtQuick
import Brivane.Framework
import Brivane.Native.Framework

// A bobbing arrow that points down at its own position.
Item {
    id: root

    property alias size: arrow.size
    property real lift

    Art {
        id: arrow

        x: -width / 2
        y: -height * (1 + root.lift)
        name: "art/tutorial/arrow"
        size: 140
    }

    SequentialAnimation on lift {
        loops: Animation.Infinite
        Sight.pauses: true

        NumberAnimation { to: 0.22; duration: 420; easing.type: Easing.OutQuad }
        NumberAnimation { to: 0; duration: 420; easing.type: Easing.InQuad }
    }
}

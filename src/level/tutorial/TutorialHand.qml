import QtQuick
import Brivane.Framework
import Brivane.Native.Framework

// A hand with its fingertip at its own position.
Item {
    id: root

    property bool taps: true

    Art {
        id: hand

        x: -width * 0.4
        y: -height * 0.06
        name: "art/kit/hand"
        size: 170
    }

    SequentialAnimation on scale {
        running: root.taps
        loops: Animation.Infinite
        Sight.pauses: true

        NumberAnimation { to: 0.8; duration: 380; easing.type: Easing.InQuad }
        NumberAnimation { to: 1; duration: 480; easing.type: Easing.OutBack }
    }
}

import QtQuick
import Brivane.Native.Framework

// Bobs its children. Switched off, it returns to rest.
Item {
    id: root

    property bool active: true
    // In radians a second.
    property real speed: 5
    property real reach: 60
    property real offset: 0
    property real phase: 0

    transform: Translate { y: root.active ? -Math.sin(root.phase + root.offset) * root.reach : 0 }

    NumberAnimation on phase {
        running: root.active
        from: 0
        to: 2 * Math.PI
        duration: 2000 * Math.PI / root.speed
        loops: Animation.Infinite
        Sight.pauses: true
    }
}

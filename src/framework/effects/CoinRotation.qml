import QtQuick
import Brivane.Native.Framework

// A coin that spins about its upright axis while it is seen.
Art {
    id: root

    // Turns a second.
    property real rotationSpeed: 1

    name: "Icons/coin"
    transform: Rotation {
        origin.x: root.width / 2
        axis { x: 0; y: 1; z: 0 }

        NumberAnimation on angle {
            loops: Animation.Infinite
            Sight.pauses: true
            from: 0
            to: 360
            duration: 1000 / root.rotationSpeed
        }
    }
}

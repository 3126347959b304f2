import QtQuick

// The slowly turning burst of light behind a prize.
Art {
    id: root

    name: "art/kit/rays"
    size: 520

    RotationAnimation on rotation {
        running: root.visible
        from: 0
        to: 360
        duration: 24000
        loops: Animation.Infinite
    }
}

import QtQuick
import Brivane.Native.Framework

// The slowly turning burst of light behind a prize. It turns on the beat of slow decoration, which looks as
// smooth as every frame.
Art {
    id: root

    name: "art/kit/rays"
    size: 520
    rotation: clock.time * 15

    AmbientTime {
        id: clock

        running: root.Sight.seen
    }
}

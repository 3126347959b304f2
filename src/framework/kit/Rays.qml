import QtQuick
import Brivane.Native.Framework

// The slowly turning burst of light behind a prize. It turns a degree at a time, which looks as smooth.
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

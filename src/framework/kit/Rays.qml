import QtQuick

// The slowly turning burst of light behind a prize. It turns on the beat of slow decoration, which looks as
// smooth as every frame at rest.
Art {
    id: root

    property alias everyFrame: clock.everyFrame

    name: "art/kit/rays"
    size: 520
    rotation: clock.time * 15

    AmbientTime { id: clock }
}

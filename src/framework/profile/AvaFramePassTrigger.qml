import QtQuick

// The wings behind the premium frame, which fold and spread now and then. They move on the beat of slow
// decoration, so they rest while nobody sees them and go on from where they were.
Item {
    id: root

    // In seconds.
    readonly property real turnTime: 2
    property bool isOpen: ui.profile.Jitter() < 0.5
    // When the wings last began to turn, on the clock below; they turn at once when first seen.
    property real turnedAt: -turnTime
    property real nextTurnAt: 0
    readonly property real turned: Math.min(1, (clock.time - turnedAt) / turnTime)
    readonly property real angle: isOpen ? 24 * (1 - inOutBack(turned)) : 24 * inOutBack(turned)

    function nextRest() { return turnTime + 2 + ui.profile.Jitter() }

    // Overshoots a little at both ends, as a wing that flaps.
    function inOutBack(t) {
        const s = 1.70158 * 1.525;
        const u = 2 * t;
        if (u < 1)
            return u * u * ((s + 1) * u - s) / 2;
        const v = u - 2;
        return (v * v * ((s + 1) * v + s) + 2) / 2;
    }

    AmbientTime {
        id: clock

        onTimeChanged: {
            if (time < root.nextTurnAt)
                return;
            root.isOpen = !root.isOpen;
            root.turnedAt = time;
            root.nextTurnAt = time + root.nextRest();
        }
    }

    Repeater {
        model: 2

        Item {
            required property int index

            anchors.fill: parent
            transform: Scale { origin.x: root.width / 2; xScale: index === 0 ? 1 : -1 }

            Art {
                objectName: "wing"
                x: -root.width * 0.19
                y: root.width * 0.3
                name: "art/profile/wing"
                size: root.width * 0.36
                transformOrigin: Item.BottomRight
                rotation: root.angle
            }
        }
    }
}

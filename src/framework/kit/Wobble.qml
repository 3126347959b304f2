import QtQuick
import Brivane.Native.Framework

// A little shake for attention, with a rest after it: `Wobble { id: wobble }` beside `rotation: wobble.rotation`.
// It follows the time that all shakes share, so that those with the same rest shake together and the window is
// drawn for one shake rather than one for each; and it stands still while its item is unseen.
QtObject {
    id: root

    property real angle: 9
    // In milliseconds.
    property int rest: 2500
    property bool running: true
    readonly property real rotation: running ? at((time * 1000) % (shakeLength + rest)) : 0

    readonly property int shakeLength: 450
    readonly property bool seen: Sight.seen
    property real time

    // The turns of one shake, in parts of the angle, each reached in so many milliseconds from the last. Written
    // out rather than kept in a list property, which would be converted for each of the many steps.
    function at(milliseconds) {
        if (milliseconds < 90)
            return angle * (-milliseconds / 90);
        if ((milliseconds -= 90) < 140)
            return angle * (-1 + 2 * milliseconds / 140);
        if ((milliseconds -= 140) < 120)
            return angle * (1 - 1.5 * milliseconds / 120);
        if ((milliseconds -= 120) < 100)
            return angle * (-0.5 + 0.5 * milliseconds / 100);
        return 0;
    }

    readonly property Connections steps: Connections {
        target: ui
        enabled: root.running && root.seen

        // Through the rest the angle stays 0, so the time is only taken while a shake is under way.
        function onShakeTime(seconds) {
            if ((seconds * 1000) % (root.shakeLength + root.rest) < root.shakeLength || root.rotation !== 0)
                root.time = seconds;
        }
    }
}

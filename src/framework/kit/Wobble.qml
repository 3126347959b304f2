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

    // The turns of one shake, in parts of the angle, each reached in so many milliseconds from the last.
    readonly property var turns: [[-1, 90], [1, 140], [-0.5, 120], [0, 100]]
    readonly property int shakeLength: 450
    readonly property bool seen: Sight.seen
    property real time

    function at(milliseconds) {
        let from = 0;
        for (const [to, duration] of turns) {
            if (milliseconds < duration)
                return angle * (from + (to - from) * milliseconds / duration);
            milliseconds -= duration;
            from = to;
        }
        return 0;
    }

    readonly property Connections steps: Connections {
        target: ui
        enabled: root.running && root.seen

        function onShakeTime(seconds) {
            root.time = seconds;
        }
    }
}

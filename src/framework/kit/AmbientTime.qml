import QtQuick
import Brivane.Native.Framework

// The time of a slow decoration, in seconds. It moves on in the beats that all slow decoration shares, so that
// the window is redrawn for them together and only a few times a second. It stands still while the item that
// holds it is unseen, and goes on from there; so a decoration that moves itself out of view keeps its clock on
// an item that stays. In a level the window is drawn every frame anyway, and `everyFrame` keeps pace with it.
QtObject {
    id: root

    property bool running: Sight.seen
    property bool everyFrame
    property real time

    readonly property Connections beats: Connections {
        target: ui
        enabled: root.running && !root.everyFrame

        function onBeat(seconds) {
            root.time += seconds;
        }
    }

    readonly property Connections frames: Connections {
        target: ui
        enabled: root.running && root.everyFrame

        function onFrame(seconds) {
            root.time += seconds;
        }
    }
}

import QtQuick

// The time of a slow decoration, in seconds. It moves on in the beats that all slow decoration shares, so that
// the window is redrawn for them together and only a few times a second, and it stands still while it is not
// running, to go on from there.
QtObject {
    id: root

    property bool running: true
    property real time

    readonly property Connections beats: Connections {
        target: ui
        enabled: root.running

        function onBeat(seconds) {
            root.time += seconds;
        }
    }
}

import QtQuick
import Brivane.Native.Framework

// A little shake for attention, with a rest after it. Use it as `Wobble on rotation`.
SequentialAnimation {
    id: root

    property real angle: 9
    property int rest: 700

    loops: Animation.Infinite
    alwaysRunToEnd: true
    Sight.pauses: true

    NumberAnimation { to: -root.angle; duration: 90 }
    NumberAnimation { to: root.angle; duration: 140 }
    NumberAnimation { to: -root.angle / 2; duration: 120 }
    NumberAnimation { to: 0; duration: 100 }
    PauseAnimation { duration: root.rest }
}

import QtQuick
import Brivane.Native.Framework

// A slow swell and back, for something that should look alive. Use it as `Breathe on scale`.
SequentialAnimation {
    id: root

    // The far end of the breath, and where it comes back to.
    property real to: 1.05
    property real back: 1
    // One breath, out and back, in milliseconds.
    property int period: 1200

    loops: Animation.Infinite
    Sight.pauses: true

    NumberAnimation { to: root.to; duration: root.period / 2; easing.type: Easing.InOutSine }
    NumberAnimation { to: root.back; duration: root.period / 2; easing.type: Easing.InOutSine }
}

import QtQuick
import Brivane.Framework

// The impatient rattle of something that is ready to be opened: `Shaking on rotation`.
SequentialAnimation {
    loops: Animation.Infinite
    alwaysRunToEnd: true

    NumberAnimation { to: -9; duration: 80 }
    NumberAnimation { to: 9; duration: 130 }
    NumberAnimation { to: -6; duration: 120 }
    NumberAnimation { to: 0; duration: 90 }
    PauseAnimation { duration: 700 }
}

import QtQuick
import Brivane.Framework
import Brivane.Native.Framework

// Locks what lies beneath while the server is asked. It fades in late, so that a quick answer does not flash.
Item {
    id: root

    objectName: "loading"

    InputShield {}
    Rectangle {
        anchors.centerIn: parent
        width: 240
        height: 240
        radius: 72
        color: Qt.alpha(Theme.night.lip, 0.9)

        NumberAnimation on opacity {
            running: root.visible
            from: 0
            to: 1
            duration: 450
            easing.type: Easing.InExpo
        }

        Art {
            anchors.centerIn: parent
            name: "art/clan/loading"
            size: 160

            RotationAnimation on rotation {
                from: 0
                to: 360
                duration: 1600
                loops: Animation.Infinite
                Sight.pauses: true
            }
        }
    }
}

import QtQuick
import Brivane.Native.Framework

// Whatever lies beneath it is not seen, so its decoration stands still.
Rectangle {
    id: root

    signal clicked

    anchors.fill: parent
    color: Theme.dimmer
    Sight.dims: opacity > 0 && color.a > 0

    InputShield {
        onClicked: root.clicked()
    }
}

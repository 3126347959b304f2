import QtQuick
import Brivane.Framework

// One side's feature buttons, which shrink together when there are too many for the parent's height.
Column {
    property alias buttons: repeater.model

    width: 170
    spacing: 14
    scale: Math.min(1, parent.height / Math.max(implicitHeight, 1))

    Repeater {
        id: repeater

        View {
            required property var button

            visible: button.active
            viewModel: button.active ? button : null
        }
    }
}

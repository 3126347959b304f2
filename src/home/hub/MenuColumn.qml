import QtQuick
import Brivane.Framework

// One side's feature buttons. The page shrinks both sides alike when one has too many for its height.
Column {
    property alias buttons: repeater.model

    width: 170
    spacing: 14

    Repeater {
        id: repeater

        View {
            required property var button

            visible: button.active
            viewModel: button.active ? button : null
        }
    }
}

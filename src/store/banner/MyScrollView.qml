import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    width: 1080
    height: 470
    clip: true

    Repeater {
        model: root.viewModel.cells

        View {
            required property int index
            required property var entry

            x: (root.width - width) / 2 + (index - root.viewModel.position.value) * root.width
            y: 26
            viewModel: entry.shopItem
        }
    }
}

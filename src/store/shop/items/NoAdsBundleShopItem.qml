import QtQuick
import Brivane.Framework

ShopStrip {
    id: root

    Title {
        text: root.viewModel.name
        size: 76
    }
    Label {
        text: "Play without breaks"
        size: 40
    }
}

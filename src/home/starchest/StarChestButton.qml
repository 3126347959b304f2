import QtQuick
import Brivane.Framework

MenuButton {
    id: root

    Art {
        y: 62
        name: "art/kit/star"
        size: 66
    }

    Wobble on rotation { running: root.viewModel.badge !== "" }
}

import QtQuick
import Brivane.Framework

MenuButton {
    id: root

    Art {
        y: 62
        name: "art/kit/star"
        size: 66
    }

    rotation: wobble.rotation

    Wobble {
        id: wobble

        running: root.viewModel.badge !== ""
    }
}

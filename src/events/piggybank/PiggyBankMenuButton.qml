import QtQuick
import Brivane.Framework

MenuButton {
    id: root

    transform: Scale {
        origin.x: root.width / 2
        origin.y: root.height / 2
        xScale: root.viewModel.punch.scaleX
        yScale: root.viewModel.punch.scaleY
    }

    iconRotation: wobble.rotation

    Wobble { id: wobble }

    Landmark { name: "piggyCounter" }
}

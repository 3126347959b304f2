import QtQuick
import Brivane.Framework

ZLButton {
    id: root

    required property var viewModel

    width: 160
    height: 160
    enabled: !viewModel.claimed
    onClicked: viewModel.OnClickChest(ui.PositionOf(root))

    Rays {
        anchors.centerIn: parent
        visible: root.viewModel.claimable
        size: 200
    }

    Item {
        anchors.fill: parent

        rotation: wobble.rotation

        Wobble {
            id: wobble

            running: root.viewModel.claimable
        }

        Repeater {
            model: root.viewModel.sprites

            Art {
                required property string modelData

                name: modelData
                size: root.width
            }
        }
    }

    Art {
        x: 92
        y: 84
        visible: root.viewModel.claimed
        name: "art/kit/check"
        size: 70
    }
}

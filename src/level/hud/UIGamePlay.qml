import QtQuick
import Brivane.Framework
import Brivane.Native

Item {
    id: root

    required property var viewModel

    onWidthChanged: viewModel.camera.SetViewport(width, height)
    onHeightChanged: viewModel.camera.SetViewport(width, height)
    Component.onCompleted: viewModel.camera.SetViewport(width, height)

    NightBackdrop {}

    InputSurface { input: root.viewModel.input }

    LevelTopBar {
        anchors.horizontalCenter: parent.horizontalCenter
        viewModel: root.viewModel
    }

    // Over the top bar, which candies fly to.
    BoardView {
        objectName: "board"
        camera: root.viewModel.camera
        scene: root.viewModel.scene

        NodeItem {
            node: root.viewModel.input.blockArrow
            unit: parent.unit

            Art {
                anchors.centerIn: parent
                name: "art/board/arrow"
                size: parent.unit * 0.6
            }
        }
    }

    Loader {
        objectName: "levelComplete"
        anchors.fill: parent
        active: root.viewModel.levelComplete
        visible: active
        sourceComponent: LevelCompleteBanner {}
    }

    BoardSpace {
        id: effects

        camera: root.viewModel.camera

        ParticleView {
            source: root.viewModel.fx
            unit: effects.unit
        }

        Repeater {
            model: root.viewModel.combos

            FxCombo {
                unit: effects.unit
                reach: root.width / 2
            }
        }
    }

    Repeater {
        model: root.viewModel.notifications

        NodeItem {
            id: notification

            required property var entry

            anchors.centerIn: parent
            node: entry

            ToastPlate {
                anchors.centerIn: parent
                text: notification.entry.message
            }
        }
    }

    PopupSetting { viewModel: root.viewModel.settings }

    InputShield { visible: root.viewModel.blocked }
}

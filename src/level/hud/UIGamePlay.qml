import QtQuick
import Brivane.Framework
import Brivane.Native.Level

Item {
    id: root

    required property var viewModel

    onWidthChanged: viewModel.camera.SetViewport(width, height)
    onHeightChanged: viewModel.camera.SetViewport(width, height)
    Component.onCompleted: viewModel.camera.SetViewport(width, height)

    NightBackdrop {}

    InputSurface { input: root.viewModel.input }

    Item {
        anchors.fill: parent

        LevelTopBar {
            anchors.horizontalCenter: parent.horizontalCenter
            viewModel: root.viewModel
            z: shadow.visible ? 1 : 0
        }

        ToolBar {
            node: root.viewModel.contentBottom
            buttons: root.viewModel.toolButtons
            visible: !root.viewModel.tutorial.teachesDrag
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

        Rectangle {
            id: shadow

            anchors.fill: parent
            visible: opacity > 0
            opacity: root.viewModel.showUp.shadow.opacity
            color: Qt.alpha(Theme.dimmer, 1)
        }
    }

    TutorialDragMarkers {
        camera: root.viewModel.camera
        tutorial: root.viewModel.tutorial
        boardSize: root.viewModel.scene.size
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

    PropLayer {
        camera: root.viewModel.camera
        props: root.viewModel.props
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

    WinStreakRewardShowUpAnim { viewModel: root.viewModel.showUp }

    View {
        x: 36
        y: 304
        viewModel: root.viewModel.cheat
    }

    PopupSetting {
        viewModel: root.viewModel.settings
        // It lies above the dimmers of the board and the banner.
        opacity: root.viewModel.scene.dimmed || root.viewModel.levelComplete ? 0.2 : 1
    }

    InputShield { visible: root.viewModel.blocked }
}

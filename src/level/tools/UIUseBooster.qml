import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    MultiPointTouchArea {
        anchors.fill: parent
        onPressed: points => points.forEach(point => root.viewModel.OnPointerDown(point.pointId))
        onReleased: points => points.forEach(point => root.viewModel.OnPointerUp(point.pointId, ui.PositionIn(root, Qt.point(point.x, point.y))))
    }

    BoardSpace {
        id: space

        camera: root.viewModel.camera
        visible: root.viewModel.isLesson

        TutorialHand {
            objectName: "lessonHand"
            x: root.viewModel.lessonPosition.x * space.unit
            y: -root.viewModel.lessonPosition.y * space.unit
        }
    }

    Slab {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 102
        width: 1000
        height: 214
        radius: 64
        shadow: true

        Rays {
            id: rays

            x: 14
            anchors.verticalCenter: parent.verticalCenter
            size: 166
            // Over the board, which moves at the full rate.
            everyFrame: true
        }

        Art {
            anchors.centerIn: rays
            name: root.viewModel.icon
            size: 120
        }

        Title {
            x: 190
            y: 8
            text: root.viewModel.toolName
            size: 52
        }

        Label {
            x: 194
            y: 74
            // Clear of the close button.
            width: parent.width - x - 150
            height: 112
            horizontalAlignment: Text.AlignLeft
            size: 46
            lineHeight: 0.88
            text: root.viewModel.usage
            color: "white"
        }

        CloseButton {
            x: parent.width - 126
            anchors.verticalCenter: parent.verticalCenter
            width: 108
            height: 108
            visible: !root.viewModel.isLesson
            onClicked: root.viewModel.Hide()
        }
    }
}

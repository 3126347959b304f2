import QtQuick

Item {
    id: root

    required property var viewModel

    Spotlight {
        id: spotlight

        target: "BuildButton"

        TutorialArrow {
            readonly property var point: root.viewModel.arrowPoint

            objectName: "arrow"
            x: point ? root.width / 2 + point.x : spotlight.hole.x + spotlight.hole.width / 2
            y: point ? root.height / 2 - point.y : spotlight.hole.y - 40
            visible: root.viewModel.showsArrow
            size: 190
        }
    }
}

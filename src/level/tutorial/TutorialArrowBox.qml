import QtQuick

Item {
    id: root

    required property var viewModel

    Spotlight {
        id: spotlight

        target: "BuildButton"

        TutorialArrow {
            objectName: "arrow"
            x: spotlight.hole.x + spotlight.hole.width / 2
            y: spotlight.hole.y - 40
            visible: root.viewModel.showsArrow
            size: 190
        }
    }
}

import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    Spotlight {
        id: spotlight

        target: root.viewModel.target
        // The banner starts just below the tool bar.
        margin: 14

        TutorialArrow {
            id: arrow

            x: spotlight.hole.x + spotlight.hole.width / 2
            y: spotlight.hole.y - 36
        }

        Card {
            // The card opens towards the middle of the stage.
            readonly property real lean: (Qt.vector2d(arrow.x - root.width / 2, arrow.y - root.height / 2).normalized().x + 1) / 2
            readonly property real pivot: lean < 0.3 ? 0.1 : lean > 0.7 ? 0.9 : lean

            x: Math.max(36, Math.min(arrow.x - width * pivot, root.width - width - 36))
            y: arrow.y - 190 - height
            width: 700
            height: text.height + 100
            radius: 56

            Label {
                id: text

                anchors.centerIn: parent
                width: parent.width - 80
                text: root.viewModel.description
                size: 52
            }
        }
    }
}

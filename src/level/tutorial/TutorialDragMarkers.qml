import QtQuick
import Brivane.Framework
import Brivane.Native.Framework

// The drag lesson: where the block is to go, and a hand that shows how.
BoardSpace {
    id: root

    required property var tutorial
    // In cells, with the drop row.
    required property size boardSize
    readonly property real targetX: (tutorial.moveHereColumn + 0.5 - boardSize.width / 2) * unit
    readonly property real boardTop: -boardSize.height / 2 * unit

    Item {
        objectName: "moveHere"
        x: root.targetX
        y: root.boardTop
        visible: root.tutorial.moveHereColumn >= 0

        Rectangle {
            x: -width / 2
            y: -root.unit
            width: root.unit
            height: (root.boardSize.height + 1) * root.unit
            radius: root.unit * 0.2
            color: "#26FFF59E"
            border.color: Theme.yellow.light
            border.width: 5
        }

        TutorialArrow {
            y: -root.unit * 0.1
            size: root.unit * 0.75
        }

        Title {
            x: -width / 2
            y: -root.unit - height - 6
            text: "Move here"
            size: 50
            color: Theme.yellow.light
        }
    }

    Item {
        id: hint

        property real progress

        objectName: "dragHint"
        visible: root.tutorial.showsDragHint

        TutorialHand {
            x: root.targetX * hint.progress
            y: root.boardTop + root.unit * 1.6
            taps: false
        }

        Card {
            x: -width / 2
            y: -root.boardTop + root.unit * 1.5 - height / 2
            width: 820
            height: 170
            radius: 60

            Label {
                anchors.centerIn: parent
                text: "Drag to move, let go to drop!"
                size: 54
            }
        }

        SequentialAnimation on progress {
            loops: Animation.Infinite
            Sight.pauses: true

            PropertyAction { value: 0 }
            PauseAnimation { duration: 300 }
            NumberAnimation { from: 0; to: 1; duration: 800; easing.type: Easing.InOutQuad }
            PauseAnimation { duration: 500 }
        }
    }
}

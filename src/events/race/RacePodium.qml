import QtQuick
import Brivane.Framework

// The first three of `lanes`, each on its step.
Item {
    id: root

    required property var lanes

    width: 710
    height: 310

    Rays {
        x: 355 - width / 2
        y: -400
    }

    Art {
        width: root.width
        height: root.height
        name: "art/race/podium"
    }

    Repeater {
        model: root.lanes

        Item {
            id: winner

            required property var entry
            // The middle of the step's top edge.
            readonly property var step: [Qt.point(355, 30), Qt.point(125, 100), Qt.point(585, 150)][entry.rank - 1]

            visible: step !== undefined
            x: step?.x ?? 0
            y: step?.y ?? 0

            MoveUpDown {
                y: -204
                speed: 4
                reach: 7
                offset: winner.entry.rank * 2

                PlayerAvatar {
                    x: -95
                    size: 190
                    isPlayerAva: winner.entry.isPlayer
                    avatarId: winner.entry.avatarId
                    frameId: winner.entry.frameId
                }
            }

            CustomNameText {
                x: -112
                y: -250 - height / 2
                width: 224
                horizontalAlignment: Text.AlignHCenter
                alwaysOutline: true
                isMyName: winner.entry.isPlayer
                name: winner.entry.botName
            }

            Art {
                x: -52
                y: 34
                size: 104
                name: winner.entry.rankSprite
            }
        }
    }
}

import QtQuick
import Brivane.Framework
import Brivane.Native.Framework

Rectangle {
    id: root

    required property var viewModel
    required property int lane
    // Where a ship's bow is at the start and at the finish.
    readonly property real startX: 400
    readonly property real finishX: 880

    objectName: viewModel.isPlayer ? "playerLane" : "botLane"
    width: 960
    height: 244
    color: Qt.tint("#45D0F2", Qt.alpha("#1673D6", 0.17 * lane))

    Art {
        y: 176
        width: 1080
        height: 32
        name: "art/race/swell"

        NumberAnimation on x {
            from: 0
            to: -60
            duration: 1500 + 170 * root.lane
            loops: Animation.Infinite
            Sight.pauses: true
        }
    }

    Row {
        y: -7
        visible: root.lane > 0
        spacing: 14

        Repeater {
            model: 20

            Rectangle {
                required property int index

                width: 34
                height: 14
                radius: 7
                color: index % 2 ? "white" : Theme.red.light
            }
        }
    }

    Art {
        x: root.finishX - 20
        width: 41
        height: 244
        name: "art/race/finish"
    }

    Card {
        x: 20
        y: 26
        width: 180
        height: 196
        radius: 36
        tone: root.viewModel.isPlayer ? Theme.yellow : Theme.cream
        shadow: true

        PlayerAvatar {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            size: 130
            isPlayerAva: root.viewModel.isPlayer
            avatarId: root.viewModel.avatarId
            frameId: root.viewModel.frameId
        }

        CustomNameText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 156 - height / 2
            width: 164
            size: 34
            horizontalAlignment: Text.AlignHCenter
            isMyName: root.viewModel.isPlayer
            name: root.viewModel.botName
        }
    }

    NodeItem {
        x: root.startX - width
        y: 30
        width: 196
        height: 177
        node: root.viewModel.ship
        unit: root.finishX - root.startX

        Art {
            x: -70
            y: 146
            width: 150
            height: 44
            opacity: root.viewModel.sailing ? 0.9 : 0
            name: "art/events/cloud"
            fillMode: Image.Stretch

            Behavior on opacity { NumberAnimation { duration: 300 } }
        }

        MoveUpDown {
            anchors.fill: parent
            speed: 2.4
            reach: 5
            offset: root.lane * 1.7
            rotation: root.viewModel.sailing ? -8 : 2 * Math.cos(phase + offset)

            Art {
                width: parent.width
                height: parent.height
                name: root.viewModel.isPlayer ? "art/race/ship_red" : "art/race/ship_blue"
            }

            Art {
                x: 150
                y: -6
                visible: root.viewModel.rank === 0
                size: 84
                name: root.viewModel.rankSprite
            }
        }

        Badge {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 152
            size: 50
            tone: root.viewModel.isPlayer ? Theme.orange : Theme.night
            text: root.viewModel.level
        }
    }

    // Inside the lane, clear of the frame's edge, once it has slid in.
    NodeItem {
        x: 650
        y: 40
        width: 300
        height: 170
        node: root.viewModel.rankPanel

        Card {
            anchors.fill: parent
            radius: 80
            shadow: true

            Art {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                size: 136
                name: root.viewModel.rankSprite
            }

            Art {
                x: 156
                anchors.verticalCenter: parent.verticalCenter
                size: 130
                name: ["art/chests/gold", "art/chests/silver", "art/chests/bronze"][root.viewModel.rank - 1] ?? ""
            }
        }
    }
}

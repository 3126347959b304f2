import QtQuick
import Brivane.Framework

PopupView {
    id: root

    readonly property real floorHeight: 260
    readonly property int floorCount: viewModel.floors.count
    // The band under the title and the countdown, which the tower passes behind.
    readonly property real headerHeight: 160
    // The tower stands this much lower than the foot of its content, so that wherever it rests, the band's
    // edge falls just under the top of the highest floor in full view: its prize shows whole, and the prize
    // and the claim button of the floor above stay hidden.
    readonly property real sink: ((-30 - tower.height + headerHeight) % floorHeight + floorHeight) % floorHeight

    // Where one stands on a floor, in the tower's content.
    function levelOf(floor: real): real {
        return tower.contentHeight - floorHeight * (floor + 1) + sink;
    }

    // Whether a band of the tower's content lies within a floor of the view. Most of the tall tower is out of
    // sight, so floors, medals and clouds are built or drawn only once they come near.
    function nearView(top: real, bottom: real): bool {
        return tower.placed && bottom > tower.contentY - floorHeight
            && top < tower.contentY + tower.height + floorHeight;
    }

    EventFrame {
        id: frame

        popup: root.viewModel

        Flickable {
            id: tower

            // Dragging moves contentY too, so it follows this instead of being bound to it.
            readonly property real focusY: contentHeight - height - root.floorHeight * root.viewModel.scroll.value
            // Nothing is near the view until it has been scrolled to its start.
            property bool placed: false

            objectName: "tower"
            anchors.fill: parent
            contentHeight: Math.max(height, root.floorHeight * root.floorCount + 1200)
            boundsBehavior: Flickable.StopAtBounds
            onFocusYChanged: contentY = focusY
            Component.onCompleted: {
                contentY = focusY;
                placed = true;
            }

            Rectangle {
                width: 960
                height: tower.contentHeight
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.night.light }
                    GradientStop { position: 0.45; color: "#6CCBFF" }
                    GradientStop { position: 1; color: "#D9F4FF" }
                }
            }

            Repeater {
                model: root.floorCount + 2

                MoveUpDown {
                    id: cloud

                    required property int index

                    x: (index % 2 ? 690 : -30) + index * 53 % 110
                    y: root.levelOf(index + 1.8)
                    speed: 0.8
                    reach: 12
                    offset: index

                    readonly property real size: 170 + index * 37 % 90
                    // Drawn at one of three sizes and scaled, so that one picture serves several clouds.
                    readonly property real drawnSize: size > 230 ? 260 : size > 200 ? 230 : 200

                    // Only the picture waits: the bobbing keeps running so that every cloud stays in step.
                    Art {
                        visible: root.nearView(cloud.y - cloud.reach, cloud.y + cloud.reach + height * scale)
                        width: cloud.drawnSize
                        height: width * 0.54
                        transformOrigin: Item.TopLeft
                        scale: cloud.size / cloud.drawnSize
                        opacity: 0.8
                        name: "art/events/cloud"
                    }
                }
            }

            Art {
                y: root.levelOf(1)
                width: 960
                height: 520
                name: "art/tower/ground"
            }

            Repeater {
                model: root.viewModel.floors

                LazyLoader {
                    id: floor

                    required property var entry

                    // The top floor's roof stands high above it.
                    fromY: y - 360
                    toY: y + root.floorHeight + 80
                    y: root.levelOf(entry.floorIndex + 1)

                    sourceComponent: WinStreakFloorItem {
                        viewModel: floor.entry
                    }
                }
            }

            Rectangle {
                x: 368
                y: root.levelOf(root.floorCount + 0.45)
                width: 44
                height: root.floorHeight * (root.floorCount + 0.35)
                radius: 22
                color: Theme.night.lip

                Rectangle {
                    x: 7
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 7
                    width: 30
                    height: root.floorHeight * (root.viewModel.currentStreak + 0.3)
                    radius: 15
                    color: Theme.yellow.base
                }
            }

            Repeater {
                model: root.floorCount

                LazyLoader {
                    id: medal

                    required property int index

                    x: 340
                    y: root.levelOf(index + 1.45) - 53
                    fromY: y
                    toY: y + 106

                    sourceComponent: Slab {
                        width: 100
                        height: 106
                        radius: 50
                        lip: 8
                        tone: medal.index < root.viewModel.currentStreak ? Theme.orange : Theme.violet

                        Title {
                            anchors.centerIn: parent
                            text: medal.index + 1
                        }
                    }
                }
            }

            TowerClimber {
                x: 106
                y: root.levelOf(root.viewModel.playerHeight.value) - height + 6
                pose: root.viewModel.pose
            }
        }

        Rectangle {
            width: parent.width
            height: root.headerHeight
            color: frame.tone.base

            // Floors behind it are out of reach too.
            MouseArea {
                anchors.fill: parent
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 9
                color: frame.tone.light
            }
            Rectangle {
                anchors.top: parent.bottom
                width: parent.width
                height: 18
                gradient: Gradient {
                    GradientStop { position: 0; color: "#40120A32" }
                    GradientStop { position: 1; color: "transparent" }
                }
            }
        }

        Repeater {
            model: [
                { name: "best", word: "Best:", count: root.viewModel.bestStreak },
                { name: "current", word: "Current:", count: root.viewModel.currentStreak }
            ]

            Card {
                id: score

                required property var modelData
                required property int index

                objectName: modelData.name
                x: 150 + 340 * index
                y: 1540
                width: 320
                height: 96
                shadow: true

                Row {
                    anchors.centerIn: parent
                    spacing: 14

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        size: 44
                        text: score.modelData.word
                    }
                    Title {
                        anchors.verticalCenter: parent.verticalCenter
                        size: 64
                        text: score.modelData.count
                    }
                }
            }
        }
    }

    // Built when its band of the tower first comes near the view, then kept.
    component LazyLoader: Loader {
        property real fromY
        property real toY
        readonly property bool near: root.nearView(fromY, toY)

        active: false
        onNearChanged: if (near) active = true
    }
}

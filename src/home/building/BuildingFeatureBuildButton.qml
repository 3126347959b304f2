import QtQuick
import Brivane.Framework

NodeItem {
    id: root

    required property var viewModel
    readonly property bool isNormal: !viewModel.showsBuildingArt && !viewModel.showsNextArt

    objectName: "build"
    width: 420
    height: 190
    node: viewModel.node

    MouseArea {
        id: area

        anchors.fill: parent
        preventStealing: true
        cursorShape: Qt.PointingHandCursor
        onPressed: root.viewModel.OnPointerDown()
        onReleased: root.viewModel.OnPointerUp()
        onCanceled: root.viewModel.OnPointerUp()
    }

    Slab {
        id: slab

        anchors.fill: parent
        scale: area.pressed ? 0.94 : 1
        tone: root.viewModel.showsNextArt ? Theme.green : Theme.orange
        radius: 60
        lip: 13
        glossy: true
        shadow: true

        Behavior on scale {
            NumberAnimation { duration: 90 }
        }

        Column {
            anchors.centerIn: parent
            visible: root.isNormal
            spacing: -2

            Title {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "BUILD"
                size: 70
                outlineColor: slab.tone.lip
            }

            Bar {
                width: 300
                height: 52
                tone: root.viewModel.isNew ? Theme.red : Theme.green
                value: root.viewModel.percent
                text: root.viewModel.isNew ? "NEW" : root.viewModel.percentText
            }
        }

        Row {
            anchors.centerIn: parent
            visible: root.viewModel.showsBuildingArt
            spacing: 14

            Well {
                width: 148
                height: 136
                color: Theme.cream.light

                Art {
                    anchors.centerIn: parent
                    name: root.viewModel.elementIcon
                    size: 120
                }

                Rectangle {
                    width: parent.width
                    height: parent.height * root.viewModel.shortfall.value
                    radius: parent.radius
                    color: Qt.alpha(Theme.ink, 0.35)
                }
            }

            Art {
                anchors.verticalCenter: parent.verticalCenter
                name: "Icons/area_resource"
                size: 80
            }

            Title {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 124)
                text: root.viewModel.quantityIngredient
                size: 70
                outlineColor: slab.tone.lip
            }
        }

        Row {
            anchors.centerIn: parent
            visible: root.viewModel.showsNextArt
            spacing: 10

            Title {
                text: "NEXT"
                size: 80
                outlineColor: slab.tone.lip
            }

            Art {
                anchors.verticalCenter: parent.verticalCenter
                name: "art/kit/arrow"
                size: 76
            }
        }
    }

    Badge {
        x: parent.width - 48
        y: -16
        text: root.viewModel.hasBadge ? "!" : ""
    }

    Landmark { name: "BuildButton" }
}

import QtQuick
import Brivane.Framework

ZLButton {
    id: root

    required property var viewModel
    readonly property bool free: viewModel.free

    objectName: viewModel.name
    width: 206
    height: 212
    onClicked: viewModel.OnSelectBooster()

    Slab {
        anchors.fill: parent
        radius: 60
        glossy: true
        tone: root.viewModel.selected ? Theme.green : root.viewModel.available ? Theme.blue : Theme.grey

        Art {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: root.viewModel.locked ? -18 : root.free ? -8 : 2
            name: root.viewModel.locked ? "art/kit/lock" : root.viewModel.icon
            size: root.viewModel.locked ? 108 : 148
        }

        Title {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 140
            visible: root.viewModel.locked
            text: "Level " + root.viewModel.unlockLevel
            size: 36
            outlineColor: Theme.grey.lip
        }
    }

    Item {
        x: parent.width - 60
        y: parent.height - 66
        width: 80
        height: 80
        visible: !root.viewModel.locked && !root.free

        Badge {
            anchors.centerIn: parent
            size: 72
            text: root.viewModel.available && !root.viewModel.selected ? root.viewModel.quantity : ""
        }

        Art {
            visible: !root.viewModel.available
            name: "art/kit/plus"
            size: 80
        }

        Rectangle {
            anchors.fill: parent
            visible: root.viewModel.available && root.viewModel.selected
            radius: width / 2
            border.color: Theme.green.lip
            border.width: 4

            Art {
                anchors.centerIn: parent
                name: "art/kit/check"
                size: 56
            }
        }
    }

    Slab {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 42
        width: parent.width + 8
        height: 60
        radius: 26
        lip: 6
        visible: root.free
        tone: Theme.orange

        Title {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 16)
            text: root.viewModel.freeText
            size: 34
            outlineColor: Theme.orange.lip
        }
    }
}

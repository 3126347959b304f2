import QtQuick
import Brivane.Framework

// Each row draws its own stretch of the ladder's bar and of the veil over what is not reached yet.
Item {
    id: root

    required property var viewModel
    required property real filledRows
    required property int reachedLevel
    readonly property int level: viewModel.index

    objectName: "row" + level

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 44
        height: root.height
        color: Theme.night.lip

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 28
            height: root.height * Math.max(0, Math.min(root.filledRows - root.level, 1))
            color: Theme.yellow.base
        }
    }

    ItemBpSubItem {
        x: root.width / 2 - width - 100
        anchors.verticalCenter: parent.verticalCenter
        viewModel: root.viewModel
        paid: false
    }

    ItemBpSubItem {
        x: root.width / 2 + 100
        anchors.verticalCenter: parent.verticalCenter
        viewModel: root.viewModel
        paid: true
    }

    Slab {
        anchors.centerIn: parent
        width: 116
        height: 122
        radius: 40
        lip: 10
        glossy: true
        tone: root.filledRows > root.level + 0.5 ? Theme.orange : Theme.violet

        Title {
            anchors.centerIn: parent
            visible: root.level > 0
            text: root.level
            size: 62
        }

        Art {
            anchors.centerIn: parent
            visible: root.level === 0
            name: "art/seasonpass/flag"
            size: 84
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: root.level > root.reachedLevel
        color: "#59120A32"

        Rectangle {
            visible: root.level === root.reachedLevel + 1
            width: parent.width
            height: 8
            color: Theme.yellow.base
        }
    }
}

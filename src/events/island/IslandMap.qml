import QtQuick
import Brivane.Framework

// The chain of islets that leads to the treasure, and the crowd on it.
Item {
    id: root

    required property var popup
    readonly property var points: popup.mapPoints.map(point => Qt.point(width / 2 + point.x, height / 2 - point.y))

    anchors.fill: parent

    Repeater {
        // Five stepping dots to each leg.
        model: (root.points.length - 1) * 5

        Rectangle {
            required property int index
            readonly property point from: root.points[Math.floor(index / 5)]
            readonly property point to: root.points[Math.floor(index / 5) + 1]
            readonly property real along: 0.3 + 0.1 * (index % 5)

            x: from.x + (to.x - from.x) * along - radius
            y: from.y + (to.y - from.y) * along - radius
            width: 18
            height: 18
            radius: 9
            color: "#DDFFFFFF"
        }
    }

    Art {
        x: root.points[root.points.length - 1].x - 320
        y: root.points[root.points.length - 1].y - 296
        width: 640
        height: 372
        name: "art/island/treasure"
    }

    Repeater {
        model: root.points.length - 1

        Art {
            id: islet

            required property int index

            x: root.points[index].x - 162
            y: root.points[index].y - 63
            width: 324
            height: 148
            name: "art/island/islet"

            Badge {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 92
                size: 52
                tone: Theme.orange
                text: islet.index + 1
            }
        }
    }

    Repeater {
        model: [Qt.point(70, 1060), Qt.point(800, 1200)]

        MoveUpDown {
            required property point modelData

            x: modelData.x + 36 * Math.cos(phase)
            y: modelData.y
            speed: 1
            reach: 10

            Art { name: "art/island/fin"; size: 84 }
        }
    }

    IslandCrowd {
        anchors.centerIn: parent
        avatars: root.popup.avatars
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 160
        spacing: 24

        EventPlaque { caption: "Levels"; text: root.popup.levelText }
        EventPlaque { caption: "Treasure"; text: root.popup.rewardCoin; icon: "Icons/coin" }
        EventPlaque { caption: "Players"; text: root.popup.playersLeft.text }
    }
}

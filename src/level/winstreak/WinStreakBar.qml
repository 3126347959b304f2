import QtQuick
import Brivane.Framework

// A win streak on its way to the longest, with a marker at each tier.
Item {
    id: root

    property int streak
    // The streak of the marker that is lit.
    property int milestone
    property var milestones: []
    property int maxStreak: 1

    width: 480
    height: 160

    Bar {
        id: bar

        y: 96
        width: root.width
        height: 56
        value: root.streak / root.maxStreak
        tone: Theme.orange
    }

    Repeater {
        model: root.milestones

        Slab {
            id: marker

            required property int modelData
            readonly property bool lit: root.milestone === modelData

            x: bar.height - bar.inset + (bar.width - bar.height) * modelData / root.maxStreak - width / 2 - 16
            y: 12
            width: 76
            height: 72
            radius: 26
            lip: 8
            tone: lit ? Theme.green : Theme.grey
            scale: lit ? 1.15 : 1

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 56
                z: -1
                width: 22
                height: 22
                radius: 4
                rotation: 45
                color: marker.tone.lip
            }

            Title {
                anchors.centerIn: parent
                text: marker.modelData
                size: 44
                outlineColor: marker.tone.lip
            }
        }
    }

    Label {
        anchors.right: bar.right
        anchors.rightMargin: 20
        anchors.verticalCenter: bar.verticalCenter
        text: "MAX"
        size: 32
        color: root.streak === root.maxStreak ? "white" : "#9C8FD0"
    }
}

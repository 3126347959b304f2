import QtQuick
import Brivane.Framework

// Plays its entrance as soon as it is made.
Item {
    id: root

    property real progress: 0

    function phase(from: real, to: real): real {
        return Math.max(0, Math.min(1, (progress - from) / (to - from)));
    }

    NumberAnimation on progress {
        from: 0
        to: 1
        duration: 1300
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.dimmer
        opacity: root.phase(0, 0.2) * 0.8
    }

    Item {
        anchors.centerIn: parent

        Rays {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -110
            name: "art/level/beams"
            size: 1300
            // The board goes on moving beneath, at the full rate.
            everyFrame: true
            scale: root.phase(0, 0.25)
        }

        Repeater {
            model: [-1, 1, 0]

            Art {
                required property int modelData
                readonly property real due: root.phase(0.45 + modelData * 0.12, 0.7 + modelData * 0.12)

                x: modelData * 250 - width / 2
                y: (modelData === 0 ? -330 : -260) - height / 2
                name: "art/kit/star"
                size: modelData === 0 ? 310 : 230
                rotation: modelData * 18
                scale: due + Math.sin(due * Math.PI) * 0.7
            }
        }

        Art {
            anchors.centerIn: parent
            name: "art/level/ribbon"
            width: 1060
            height: 424
            transform: Scale { origin.x: 530; xScale: root.phase(0, 0.18) }
        }

        // Both words sit between the ribbon's gold lines, whose middle is above the picture's.
        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -40
            spacing: -58

            JellyWord {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "LEVEL"
                size: 94
                tones: [Theme.cream]
                progress: root.phase(0.1, 0.45)
            }

            JellyWord {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "COMPLETE!"
                size: 136
                tones: [Theme.yellow]
                progress: root.phase(0.2, 0.75)
            }
        }
    }
}

import QtQuick
import Brivane.Framework

// Sky, drifting clouds and the meadow.
Rectangle {
    id: root

    // The top of the meadow, which sinks with the dessert when the camera moves in.
    readonly property real horizon: height * 0.6 - 440 + sink
    property real sink

    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: "#6FCBFF" }
        GradientStop { position: 0.35; color: "#B5E2FF" }
        GradientStop { position: 0.62; color: "#FFE4F2" }
    }

    // On the sky rather than on each cloud, which drifts out of sight and back.
    AmbientTime { id: clock }

    Repeater {
        // Height as a fraction of the horizon's, width, and how far across it starts.
        model: [[0.4, 330, 0.26], [0.72, 240, 0.72], [1.0, 190, 0.12], [0.2, 170, 0.9]]

        Art {
            required property var modelData
            readonly property real drift: clock.time * 1000 / (4e7 / modelData[1])

            x: (modelData[2] + drift) % 1 * (root.width + width) - width
            y: root.horizon * modelData[0]
            width: modelData[1]
            height: width / 2
            name: "art/home/cloud"
            opacity: 0.9
        }
    }

    Art {
        x: root.width * 0.65
        y: root.horizon * 0.42 + 1.4 * root.sink
        name: "art/home/balloon"
        size: 170
    }

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.horizon
        width: height * 1440 / 1300
        height: Math.max(1300, root.height * 0.4 + 440)
        name: "art/home/meadow"
    }
}

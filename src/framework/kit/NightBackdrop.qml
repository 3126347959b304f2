import QtQuick

Rectangle {
    id: root

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.night.light }
        GradientStop { position: 1; color: Theme.night.base }
    }

    Repeater {
        // Centre as fractions of the stage, and diameter.
        model: [[0.08, 0.27, 360], [0.87, 0.2, 200], [0.97, 0.44, 480], [0.1, 0.94, 640], [0.78, 0.83, 240]]

        Rectangle {
            required property var modelData

            x: root.width * modelData[0] - radius
            y: root.height * modelData[1] - radius
            width: modelData[2]
            height: width
            radius: width / 2
            color: "#0EFFFFFF"
        }
    }
}

import QtQuick

// The round, thick shape that everything is made of: a gradient face on a darker lip. Children go on the face.
Item {
    id: root

    property var tone: Theme.violet
    property real radius: 44
    property real lip: 12
    property bool glossy: false
    property bool shadow: false
    default property alias content: face.data

    Rectangle {
        visible: root.shadow
        y: 10
        width: root.width
        height: root.height
        radius: root.radius
        color: "#33120A32"
    }

    Rectangle {
        y: root.lip
        width: root.width
        height: root.height - root.lip
        radius: root.radius
        color: root.tone.lip
    }

    Rectangle {
        id: face

        width: root.width
        height: root.height - root.lip
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: root.tone.light }
            GradientStop { position: 1; color: root.tone.base }
        }

        Rectangle {
            visible: root.glossy
            x: root.radius * 0.45
            y: Math.min(12, face.height * 0.08)
            width: face.width - 2 * x
            height: Math.min(face.height * 0.24, 40)
            radius: height / 2
            color: "#55FFFFFF"
        }
    }
}

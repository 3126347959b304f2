import QtQuick

// Drops that arc from this item's position to `target`.
Item {
    id: root

    property color color
    property point target
    property real flow: 0

    NumberAnimation on flow {
        running: root.visible
        from: 0
        to: 4
        duration: 2000
    }

    Repeater {
        model: 16

        Rectangle {
            required property int index
            readonly property real age: root.flow - index / 16
            readonly property real along: age % 1

            visible: age > 0 && age < 3
            x: root.target.x * along - radius + (index * 7 % 5 - 2) * 6 * along
            y: root.target.y * along * along - radius
            width: 20 + index * 5 % 14
            height: width * (1 + along * 0.5)
            radius: width / 2
            color: index % 3 ? root.color : Qt.lighter(root.color, 1.3)
        }
    }
}

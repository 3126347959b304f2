import QtQuick

// A point at the centre of the board, which shakes with it. Its parent fills the stage.
Item {
    required property var camera
    // Stage units to a cell.
    readonly property real unit: camera.unit

    x: parent.width / 2 + camera.origin.x
    y: parent.height / 2 - camera.origin.y
}

import QtQuick

// A rectangle that covers a share of its full size, each way.
Rectangle {
    property size fullSize
    property real percentX: 1
    property real percentY: 1

    width: fullSize.width * Math.max(0, Math.min(percentX, 1))
    height: fullSize.height * Math.max(0, Math.min(percentY, 1))
}

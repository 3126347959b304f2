import QtQuick

// The stage: 1080 × 1920 units scaled to the window, and longer on whichever side the window has to spare.
Item {
    id: root

    readonly property real stageScale: Math.max(Math.min(width / 1080, height / 1920), 0.01)

    Item {
        objectName: "stage"
        x: (root.width - width * scale) / 2
        width: Math.min(root.width / root.stageScale, 1440)
        height: root.height / root.stageScale
        scale: root.stageScale
        transformOrigin: Item.TopLeft
        clip: x > 0.5
    }
}

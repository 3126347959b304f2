import QtQuick
import Brivane.Native.Framework

// Outlined plain text, for titles and numbers. It shrinks to fit a width; set wrapWidth to wrap instead.
OutlinedText {
    property int size: 56

    font: Qt.font({ family: Theme.fontFamily, weight: Font.ExtraBold, pixelSize: size })
    outlineColor: Theme.ink
    outlineWidth: Math.max(3, size * 0.085)
    drop: size * 0.07
    pixelScale: ui.pixelScale
}

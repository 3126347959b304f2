import QtQuick
import Brivane.Framework

// A word whose letters spring up one after another as `progress` runs from 0 to 1.
Row {
    id: root

    property string text
    property int size: 120
    // The letters take these tones in turn.
    property var tones: [Theme.yellow]
    property real progress: 1
    // White letters in a coloured rim, which stand out over the pieces.
    property bool iced: false

    spacing: -size * 0.17

    Repeater {
        model: root.text.split("")

        Title {
            required property int index
            required property string modelData
            readonly property var tone: root.tones[index % root.tones.length]
            readonly property real due: Math.max(0, Math.min(1, root.progress * 2 - index / root.text.length))
            readonly property real hop: Math.sin(due * Math.PI)

            text: modelData
            size: root.size
            color: root.iced ? "white" : Qt.tint(tone.light, Qt.alpha(tone.base, 0.25))
            outlineColor: root.iced ? tone.base : Theme.ink
            outlineWidth: size * 0.09
            drop: size * 0.1
            scale: due + hop * 0.6
            transform: Translate { y: -hop * root.size * 0.25 }
        }
    }
}

import QtQuick
import Brivane.Framework

NodeItem {
    id: root

    required property var entry
    // How far from the middle of the screen the word may reach.
    property real reach: 540
    readonly property var cheers: [
        { text: "Good!", tones: [Theme.green] },
        { text: "Great!", tones: [Theme.blue] },
        { text: "Sweet!", tones: [Theme.red] },
        { text: "Amazing!", tones: [Theme.orange] },
        { text: "Incredible!", tones: [Theme.red, Theme.orange, Theme.green, Theme.blue, Theme.violet] }
    ]
    readonly property int rank: Math.max(1, Math.min(entry.count, cheers.length))
    readonly property real progress: entry.progress.value
    readonly property real presence: entry.presence.value

    node: entry

    Item {
        readonly property real room: root.reach - word.width / 2 - 30
        readonly property real centre: root.entry.x * root.unit

        x: Math.max(-room, Math.min(room, centre)) - centre
        opacity: Math.min(1, (1 - root.progress) * 6) * root.presence
        scale: 0.6 + 0.4 * root.presence

        Art {
            anchors.centerIn: parent
            name: "art/fx/cheer"
            width: 520
            height: 260
            scale: Math.min(1, root.progress * 7) * (0.65 + root.rank * 0.16 + root.progress * 0.15)
        }

        JellyWord {
            id: word

            anchors.centerIn: parent
            rotation: -5
            iced: true
            text: root.cheers[root.rank - 1].text
            tones: root.cheers[root.rank - 1].tones
            size: 100 + root.rank * 11
            progress: Math.min(1, root.progress * 3)
        }
    }
}

import QtQuick
import Brivane.Framework

// A row that starts with a player's place, picture and name.
RowPlate {
    id: root

    required property var place
    required property var player
    // How much of the row's end the name leaves free, and whether a second line goes under it.
    property real endWidth: 220
    property bool hasSecondLine: false
    readonly property alias portrait: portrait

    objectName: player.name
    own: player.isMe

    RankMark {
        x: 14
        y: 22
        place: root.place
    }
    PlayerPortrait {
        id: portrait
        x: 120
        y: 12
        player: root.player
    }
    PlayerNameText {
        x: 260
        y: (root.hasSecondLine ? 44 : 70) - height / 2
        width: root.width - x - root.endWidth
        player: root.player
    }
}

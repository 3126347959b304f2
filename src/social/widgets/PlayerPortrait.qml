import QtQuick
import Brivane.Framework

// A listed player's avatar, with the tournament rosette of those who hold one.
PlayerAvatar {
    id: root

    required property var player

    size: 116
    isPlayerAva: player.isMe
    avatarId: player.avatarId
    frameId: player.frameId

    Art {
        x: root.size * 0.125
        y: root.size * 0.1125
        visible: root.player.avatarId < 0
        name: visible ? "art/leaderboard/searching" : ""
        size: root.size * 0.75
    }
    Art {
        objectName: "rosette"
        x: parent.width - width * 0.7
        y: parent.height - height * 0.85
        visible: root.player.hasRosette
        name: "art/clan/tournament_badge"
        size: root.size * 0.5
    }
}

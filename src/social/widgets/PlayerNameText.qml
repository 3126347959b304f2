import QtQuick
import Brivane.Framework

CustomNameText {
    required property var player

    size: 44
    isMyName: player.isMe
    name: player.name
    hasPass: player.hasPass
}

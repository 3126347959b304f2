import QtQuick
import Brivane.Framework

ShopItem {
    tone: Theme.violet

    PlayerAvatar {
        x: 26
        anchors.verticalCenter: parent.verticalCenter
        isPlayerAva: true
        size: 180
    }
    Label {
        x: 220
        width: parent.width - x - 20
        height: parent.height
        text: "Unlock every premium reward!"
    }
}

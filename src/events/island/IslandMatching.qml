import QtQuick
import Brivane.Framework

// The crowd gathering before a match.
Item {
    id: root

    required property var popup

    anchors.fill: parent

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 190
        width: 400
        height: 300
        name: "art/island/hoard"
    }

    EventPlaque {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 460
        caption: "Treasure"
        text: root.popup.rewardCoin
        icon: "Icons/coin"
    }

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 760
        width: 900
        height: 410
        name: "art/island/islet"
    }

    IslandCrowd {
        x: parent.width / 2
        y: 900
        size: 130
        avatars: root.popup.avatars
    }

    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1160
        text: root.popup.isMatched ? "All aboard!" : "Finding players..."
    }

    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1230
        size: 112
        color: Theme.yellow.base
        text: root.popup.playersFound.text
    }

    Button {
        objectName: "continue"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1430
        visible: root.popup.isMatched
        text: "Continue"
        onClicked: root.popup.OnContinueMatching()
    }
}

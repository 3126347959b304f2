import QtQuick
import Brivane.Framework

// The share won, or the news of being out.
Item {
    id: root

    required property var popup
    readonly property bool won: popup.hasWon

    objectName: won ? "win" : "lose"
    anchors.fill: parent

    Dimmer { color: Qt.alpha(Theme.ink, 0.55) }

    Panel {
        anchors.centerIn: parent
        width: 820
        height: root.won ? 1080 : 980
        closable: false
        tone: root.won ? Theme.orange : Theme.blue
        title: root.won ? "You made it!" : "Overboard!"

        NumberAnimation on scale {
            running: root.visible
            from: 0.5
            to: 1
            duration: 250
            easing.type: Easing.OutBack
        }

        Rays {
            anchors.centerIn: picture
            visible: root.won
            size: 430
        }

        Art {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 480
            height: 360
            name: root.won ? "art/island/hoard" : "art/island/adrift"
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 490
            visible: root.won
            spacing: 40

            EventPlaque { caption: "Winners"; text: root.popup.playersWonText }
            EventPlaque { caption: "Your share"; text: root.popup.playerReward; icon: "Icons/coin" }
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 410
            visible: !root.won
            width: 640
            size: 48
            text: "The others sailed on without you. Better luck next voyage!"
        }

        Button {
            objectName: "continue"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 40
            text: "Continue"
            onClicked: root.popup.OnContinueEndMatch()
        }
    }
}

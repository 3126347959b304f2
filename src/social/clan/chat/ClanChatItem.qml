import QtQuick
import Brivane.Framework

// A message or a call for hearts: the player's own on the right, the others' on the left.
Item {
    id: root

    required property int chatId
    required property var player
    required property string message
    required property string age
    required property string helpCount
    required property real helpProgress
    required property bool canHelp
    readonly property bool isHelpCall: helpCount !== ""

    signal helpClicked

    width: ListView.view.width
    height: bubble.height

    PlayerPortrait {
        x: root.player.isMe ? root.width - width - 16 : 0
        player: root.player
    }
    Rectangle {
        x: (root.player.isMe ? bubble.x + bubble.width - 6 : bubble.x + 6) - width / 2
        y: 40
        width: 36
        height: 36
        radius: 6
        rotation: 45
        color: bubble.tone.light
    }
    Slab {
        id: bubble
        x: root.player.isMe ? root.width - width - 160 : 144
        width: 780
        height: (root.isHelpCall ? 196 : words.y + words.height + 22) + lip
        radius: 40
        lip: 10
        tone: root.player.isMe ? Theme.mint : Theme.cream

        PlayerNameText {
            x: 32
            y: 16
            width: 440
            player: root.player
            size: 40
        }
        Label {
            x: parent.width - width - 32
            y: 24
            text: root.age
            size: 30
            opacity: 0.6
        }
        Label {
            id: words
            objectName: "words"
            x: 32
            y: 72
            width: parent.width - 64
            visible: !root.isHelpCall
            horizontalAlignment: Text.AlignLeft
            text: root.message
            size: 42
            color: Theme.ink
        }
        Item {
            y: 72
            visible: root.isHelpCall

            Art {
                x: 24
                y: -4
                name: "art/clan/help"
                size: 124
            }
            Label {
                x: 168
                text: "Asking for free hearts!"
                size: 36
                color: Theme.ink
            }
            Bar {
                x: 164
                y: 50
                width: root.canHelp ? 370 : 584
                height: 52
                tone: Theme.red
                value: root.helpProgress
                text: root.helpCount
            }
            Button {
                objectName: "help"
                x: 556
                y: 4
                width: 200
                height: 100
                visible: root.canHelp
                text: "Help"
                onClicked: root.helpClicked()
            }
        }
    }
}

import QtQuick
import Brivane.Framework

Item {
    required property var viewModel

    NightBackdrop {}

    Panel {
        id: panel

        anchors.horizontalCenter: parent.horizontalCenter
        y: 80
        height: 1240
        title: "Panel"

        Column {
            anchors.centerIn: parent
            spacing: 26

            Item {
                width: 600
                height: 300

                Rays { anchors.centerIn: parent; size: 320 }
                Art { anchors.centerIn: parent; name: "Icons/coin"; size: 190 }
                Badge { x: 350; y: 190; text: "12" }
            }

            RichLabel {
                width: 600
                size: 50
                markup: 'Pay <sprite name="coin"> for <color=#6C4BE8>+5</color> Moves'
            }

            Button { width: 600; text: "1500"; icon: "Icons/coin" }
            Button { width: 600; text: "Free"; icon: "art/kit/video"; tone: Theme.orange }
            Bar { value: 0.6; text: "12/20" }
            TextField { width: 600; placeholder: "Your name" }
        }
    }

    Flow {
        anchors.top: panel.bottom
        anchors.topMargin: 50
        anchors.horizontalCenter: parent.horizontalCenter
        width: 960
        spacing: 24

        Button { width: 300; height: 124; text: "Disabled"; enabled: false }
        IconButton { icon: "art/kit/gear" }
        IconButton { icon: "art/kit/info" }
        Card {
            width: 330
            height: 124

            TimerPill { anchors.centerIn: parent; text: "2d05h" }
        }

        PlayerAvatar { isPlayerAva: true; size: 124 }
        PlayerAvatar { avatarId: 15; frameId: 7; size: 124 }
        CustomNameText { isMyName: true; alwaysOutline: true }
        CustomNameText { name: "<b>Mallow</b>"; frameId: 2 }

        Repeater {
            model: ["arrow", "check", "clock", "close", "gear", "hand", "infinity", "info", "lock", "music", "plus",
                    "sound", "sparkle", "star", "vibration", "video"]

            Art {
                required property string modelData

                name: "art/kit/" + modelData
                size: 96
            }
        }
    }
}

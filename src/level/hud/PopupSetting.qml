import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel
    property real unfolded: viewModel.open ? 1 : 0

    objectName: "PopupSetting"
    anchors.fill: parent

    Behavior on unfolded {
        NumberAnimation { duration: 200; easing.type: Easing.OutBack }
    }

    component Switch: IconButton {
        id: button

        property bool on: true

        tone: on ? Theme.green : Theme.grey

        Rectangle {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -5
            visible: !button.on
            width: 112
            height: 18
            radius: 9
            rotation: -45
            color: Theme.red.base
            border.color: "white"
            border.width: 3
        }
    }

    Dimmer {
        objectName: "close"
        visible: root.viewModel.open
        onClicked: {
            ui.PlayClickSound();
            root.viewModel.OnClickSetting();
        }

        JellyWord {
            anchors.centerIn: parent
            text: "Paused"
            size: 150
            tones: [Theme.pink, Theme.yellow, Theme.green, Theme.blue, Theme.violet, Theme.orange]
            progress: root.unfolded
        }
    }

    Card {
        anchors.horizontalCenter: gear.horizontalCenter
        y: gear.y - 18
        width: 160
        height: buttons.y + buttons.height + 34
        radius: 60
        visible: root.viewModel.open

        InputShield {}

        Column {
            id: buttons

            anchors.horizontalCenter: parent.horizontalCenter
            y: 18 + 148 * root.unfolded
            spacing: 148 * root.unfolded - 124

            Switch {
                objectName: "sound"
                icon: "art/kit/sound"
                on: root.viewModel.soundOn
                onClicked: root.viewModel.OnClickSoundSetting()
            }

            Switch {
                objectName: "music"
                icon: "art/kit/music"
                on: root.viewModel.musicOn
                onClicked: root.viewModel.OnClickMusicSetting()
            }

            Switch {
                objectName: "vibration"
                icon: "art/kit/vibration"
                on: root.viewModel.vibrationOn
                onClicked: root.viewModel.OnClickVibrationSetting()
            }

            IconButton {
                objectName: "quit"
                icon: "art/level/exit"
                tone: Theme.red
                onClicked: root.viewModel.OnClickQuit()
            }
        }
    }

    IconButton {
        id: gear

        objectName: "settings"
        x: parent.width / 2 + 376
        y: 44
        icon: "art/kit/gear"
        onClicked: root.viewModel.OnClickSetting()
    }
}

import QtQuick
import Brivane.Native.Framework

Item {
    id: root

    required property var viewModel

    NightBackdrop {}

    InputShield {}

    Rays {
        anchors.centerIn: logo
        size: 1000
        opacity: 0.3
    }

    Art {
        id: logo

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -300
        name: "art/kit/logo"
        size: 520
        transformOrigin: Item.Bottom

        Breathe on scale {
            to: 1.05
            period: 1200
        }
    }

    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: logo.bottom
        anchors.topMargin: 10
        text: ui.Localize("game.title")
        size: 210
    }

    Label {
        anchors.horizontalCenter: bar.horizontalCenter
        anchors.bottom: bar.top
        anchors.bottomMargin: 18
        text: ui.Localize("loading")
        size: 50
        color: Theme.pink.light
    }

    Bar {
        id: bar

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 260
        width: 780
        height: 84
        border.color: Theme.violet.light
        border.width: 4
        value: root.viewModel.progress
        text: root.viewModel.progressText
    }
}

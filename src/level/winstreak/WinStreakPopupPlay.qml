import QtQuick
import Brivane.Framework

Well {
    id: root

    required property var viewModel

    Art {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        name: root.viewModel.icon
        size: 230
    }

    Row {
        x: 250
        y: 14
        spacing: 12

        Label {
            height: 76
            text: "Win Streak"
            size: 48
        }

        Art {
            name: "art/winstreak/flame"
            size: 70
        }

        Title {
            objectName: "streak"
            anchors.verticalCenter: parent.verticalCenter
            text: root.viewModel.streak
            size: 62
            outlineColor: Theme.orange.lip
        }
    }

    WinStreakBar {
        x: 250
        y: 88
        streak: root.viewModel.streak
        milestone: root.viewModel.milestone
        milestones: root.viewModel.milestones
        maxStreak: root.viewModel.maxStreak
    }

    IconButton {
        objectName: "info"
        x: parent.width - 62
        y: -18
        size: 80
        icon: "art/kit/info"
        onClicked: root.viewModel.DisplayingIntroduction()
    }
}

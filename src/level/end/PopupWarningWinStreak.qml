import QtQuick
import Brivane.Framework

GiveUpPopup {
    id: root

    title: "Are you sure?"
    message: "You will lose your win streak!"

    Item {
        width: parent.width
        height: 380

        Rays {
            anchors.centerIn: parent
            size: 380
        }

        Art {
            anchors.centerIn: parent
            name: root.viewModel.thumbnail
            size: 290
        }
    }

    WinStreakBar {
        id: bar

        objectName: "streakBar"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 680
        streak: root.viewModel.streak
        milestone: root.viewModel.milestone
        milestones: root.viewModel.milestones
        maxStreak: root.viewModel.maxStreak

        Badge {
            objectName: "streak"
            x: 36 + (bar.width - 56) * bar.streak / bar.maxStreak - width / 2
            y: 124 - height / 2
            size: 74
            text: bar.streak
        }
    }
}

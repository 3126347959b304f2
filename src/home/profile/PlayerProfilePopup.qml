import QtQuick
import Brivane.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        height: root.viewModel.isMine ? 1160 : 980
        title: "Player"
        onCloseClicked: root.viewModel.Hide()

        Rays {
            anchors.centerIn: avatar
            size: 460
        }

        PlayerAvatar {
            id: avatar

            anchors.horizontalCenter: parent.horizontalCenter
            y: 90
            size: 320
            isPlayerAva: root.viewModel.isMine
            avatarId: root.viewModel.avatarId
            frameId: root.viewModel.frameId
        }

        CustomNameText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 526 - height / 2
            width: 720
            horizontalAlignment: Text.AlignHCenter
            size: 76
            isMyName: root.viewModel.isMine
            name: root.viewModel.name
            frameId: avatar.shownFrameId
            hasPass: root.viewModel.hasPass
        }

        Well {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 600
            width: 520
            height: 124

            Row {
                anchors.centerIn: parent
                spacing: 18

                Art { anchors.verticalCenter: parent.verticalCenter; name: "art/kit/logo"; size: 80 }
                Label { anchors.verticalCenter: parent.verticalCenter; text: "Level"; size: 56 }
                Label { anchors.verticalCenter: parent.verticalCenter; text: root.viewModel.level; size: 64; color: Theme.accent }
            }
        }

        Button {
            objectName: "edit"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 760
            visible: root.viewModel.isMine
            tone: Theme.blue
            icon: "art/home/pencil"
            text: "Edit"
            onClicked: root.viewModel.OnClickEditProfile()
        }
    }
}

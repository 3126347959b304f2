import QtQuick
import Brivane.Framework

PopupView {
    id: root

    readonly property bool onFrameTab: viewModel.onFrameTab

    Panel {
        anchors.centerIn: parent
        width: 940
        height: 1500
        title: "Profile"
        onCloseClicked: root.viewModel.Hide()

        PlayerAvatar {
            x: 50
            y: 30
            size: 250
            avatarId: root.viewModel.currentAva
            frameId: root.viewModel.currentFrame
        }

        Well {
            x: 336
            y: 90
            width: 496
            height: 130

            CustomNameText {
                x: 26
                anchors.verticalCenter: parent.verticalCenter
                width: 336
                name: root.viewModel.playerName
                frameId: root.viewModel.currentFrame
                size: 58
            }

            IconButton {
                objectName: "changeName"
                x: parent.width - width - 14
                y: 11
                size: 104
                icon: "art/home/pencil"
                onClicked: root.viewModel.OnClickChangeName()
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 300
            spacing: 20

            Button {
                objectName: "avatarTab"
                width: 388
                height: 112
                text: "Avatar"
                tone: root.onFrameTab ? Theme.grey : Theme.blue
                onClicked: root.viewModel.OpenAvaTab()
            }

            Button {
                objectName: "frameTab"
                width: 388
                height: 112
                text: "Frame"
                tone: root.onFrameTab ? Theme.blue : Theme.grey
                onClicked: root.viewModel.OpenFrameTab()
            }
        }

        Well {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 436
            width: 796
            height: 650

            GridView {
                id: grid

                anchors.fill: parent
                anchors.margins: 8
                clip: true
                cellWidth: count > 9 ? 195 : 260
                cellHeight: count > 9 ? 186 : count > 6 ? 210 : 250
                topMargin: 4
                model: root.viewModel.choices

                delegate: ZLButton {
                    id: choice

                    required property int modelData

                    objectName: "choice" + modelData
                    width: grid.cellWidth
                    height: grid.cellHeight
                    onClicked: root.onFrameTab ? root.viewModel.SelectFrame(modelData) : root.viewModel.SelectAva(modelData)

                    PlayerAvatar {
                        anchors.centerIn: parent
                        size: grid.cellHeight - 14
                        avatarId: root.onFrameTab ? root.viewModel.currentAva : choice.modelData
                        frameId: root.onFrameTab ? choice.modelData : 0

                        Art {
                            objectName: "tick"
                            x: parent.width - 70
                            y: parent.height - 76
                            visible: root.viewModel.showsTick
                                     && choice.modelData === (root.onFrameTab ? root.viewModel.currentFrame : root.viewModel.currentAva)
                            name: "art/kit/check"
                            size: 84
                        }
                    }
                }

                footer: Label {
                    width: grid.width
                    height: visible ? 110 : 0
                    visible: root.viewModel.hasLockedAvatars
                    text: "Finish desserts to unlock more!"
                    size: 40
                }
            }
        }

        Button {
            objectName: "save"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1112
            text: "Save"
            onClicked: root.viewModel.SaveCurrentAva()
        }
    }
}

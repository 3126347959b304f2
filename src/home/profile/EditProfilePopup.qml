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

        TabStrip {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 300
            width: 796
            titles: ["Avatar", "Frame"]
            names: ["avatarTab", "frameTab"]
            current: root.onFrameTab ? 1 : 0
            tone: Theme.blue
            onChosen: index => index === 1 ? root.viewModel.OpenFrameTab() : root.viewModel.OpenAvaTab()
        }

        Well {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 436
            width: 796
            height: 650
            color: "white"

            GridView {
                id: grid

                anchors.fill: parent
                anchors.margins: 8
                clip: true
                cellWidth: count > 9 ? 195 : 260
                cellHeight: count > 9 ? 190 : count > 6 ? 210 : 250
                model: root.viewModel.choices

                delegate: Item {
                    id: cell

                    required property int modelData

                    width: grid.cellWidth
                    height: grid.cellHeight

                    SelectItemButton {
                        objectName: "choice" + cell.modelData
                        anchors.centerIn: parent
                        width: cell.height - 20
                        height: width
                        icon: root.onFrameTab ? ui.profile.GetFrameSprite(cell.modelData) : ui.profile.GetAvaSprite(cell.modelData)
                        selected: root.viewModel.showsTick
                                  && cell.modelData === (root.onFrameTab ? root.viewModel.currentFrame : root.viewModel.currentAva)
                        onClicked: root.onFrameTab ? root.viewModel.SelectFrame(cell.modelData) : root.viewModel.SelectAva(cell.modelData)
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

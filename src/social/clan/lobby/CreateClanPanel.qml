import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    objectName: "CreateClanPanel"

    Card {
        y: 24
        width: parent.width
        height: form.height + 110
        radius: 66
        lip: 16

        Column {
            id: form
            x: 56
            y: 44
            width: parent.width - 2 * x
            spacing: 12

            Item {
                width: parent.width
                height: 310

                Rays {
                    anchors.centerIn: logo
                    size: 340
                }
                Art {
                    id: logo
                    objectName: "logo"
                    x: 70
                    y: 26
                    name: root.viewModel.logo
                    size: 240
                }
                Button {
                    objectName: "chooseLogo"
                    anchors.right: parent.right
                    anchors.verticalCenter: logo.verticalCenter
                    width: 440
                    height: 128
                    text: "Choose Logo"
                    tone: Theme.blue
                    onClicked: root.viewModel.OnClickChooseLogo()
                }
            }
            Caption { text: "Clan name" }
            TextField {
                objectName: "name"
                width: parent.width
                placeholder: "Name your clan"
                maximumLength: root.viewModel.nameLength
                text: root.viewModel.name
                onEdited: root.viewModel.SetName(text)
            }
            Caption { text: "Description" }
            TextField {
                objectName: "description"
                width: parent.width
                placeholder: "What is your clan about?"
                maximumLength: root.viewModel.descriptionLength
                text: root.viewModel.description
                onEdited: root.viewModel.SetDescription(text)
            }
            Caption { text: "Required level" }
            Row {
                spacing: 20

                IconButton {
                    objectName: "levelDown"
                    size: 108
                    icon: "art/clan/minus"
                    onClicked: root.viewModel.OnClickRequiredLevelDown()
                }
                TextField {
                    objectName: "level"
                    width: form.width - 256
                    maximumLength: 10
                    input.horizontalAlignment: TextInput.AlignHCenter
                    input.inputMethodHints: Qt.ImhDigitsOnly
                    text: root.viewModel.requiredLevel
                    onEdited: root.viewModel.ChangeValueRequiredLevel(text)
                }
                IconButton {
                    objectName: "levelUp"
                    size: 108
                    icon: "art/clan/plus"
                    onClicked: root.viewModel.OnClickRequiredLevelUp()
                }
            }
            Item {
                width: parent.width
                height: 200

                Button {
                    id: create

                    objectName: "create"
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 620
                    enabled: root.viewModel.canCreate
                    onClicked: root.viewModel.OnClickCreateClan()

                    Row {
                        readonly property color outlineColor: create.enabled ? Theme.green.lip : Theme.grey.lip

                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -4
                        spacing: 16

                        Price { text: "Create" }
                        Art {
                            name: "Icons/coin"
                            size: 84
                        }
                        Price { text: root.viewModel.cost }
                    }
                }
            }
        }
    }

    component Caption: LineLabel {
        height: 76
        leftPadding: 16
        verticalAlignment: Text.AlignBottom
    }
    component Price: Title {
        anchors.verticalCenter: parent.verticalCenter
        size: 66
        outlineColor: parent.outlineColor
    }
}

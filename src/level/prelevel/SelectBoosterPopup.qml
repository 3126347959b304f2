import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    PopupView {
        anchors.fill: parent
        viewModel: root.viewModel

        Panel {
            anchors.centerIn: parent
            // The hard badge stands above the panel; lowered, its horns stay clear of the coin and heart bars.
            anchors.verticalCenterOffset: root.viewModel.isHardLevel ? 44 : 0
            height: column.height + 290
            title: root.viewModel.levelText
            tone: root.viewModel.isHardLevel ? Theme.red : Theme.violet
            onCloseClicked: root.viewModel.Hide()

            Slab {
                objectName: "hard"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -222
                width: 400
                height: 96
                visible: root.viewModel.isHardLevel
                tone: Theme.night
                glossy: true

                Art {
                    x: -46
                    y: -52
                    name: "art/prelevel/hard"
                    size: 160
                    rotation: -10
                }

                Title {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: 46
                    text: "Hard Level"
                    size: 50
                }
            }

            Column {
                id: column

                anchors.centerIn: parent
                width: 756
                spacing: 30

                Well {
                    objectName: "targets"
                    width: parent.width
                    height: 270
                    visible: !root.viewModel.showsWinStreak

                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 16
                        text: "Target"
                        size: 48
                    }

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 90
                        spacing: 36

                        Repeater {
                            model: root.viewModel.targets

                            Art {
                                id: target

                                required property string icon
                                required property int quantity

                                name: icon
                                size: 144

                                Title {
                                    x: parent.width + 20 - width
                                    y: 92
                                    text: target.quantity
                                }
                            }
                        }
                    }
                }

                WinStreakPopupPlay {
                    objectName: "winStreak"
                    width: parent.width
                    height: 362
                    visible: root.viewModel.showsWinStreak
                    viewModel: root.viewModel.winStreakPanel
                }

                Label {
                    width: parent.width
                    text: "Select Boosters"
                    size: 48
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    bottomPadding: 24
                    spacing: 44

                    Repeater {
                        model: root.viewModel.boosterButtons

                        SelectBoosterButton {
                            required property var entry

                            viewModel: entry
                        }
                    }
                }

                Button {
                    objectName: "play"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 620
                    text: "Play"
                    onClicked: root.viewModel.PlayLevel()
                }

                PlayWithBoostersButton {
                    objectName: "offer"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.viewModel.showsOffer
                    icons: root.viewModel.offerIcons
                    remaining: root.viewModel.chanceRemainingText
                    onClicked: root.viewModel.OnClickUseBoostersButton()
                }
            }
        }
    }

    WinStreakInformation {
        viewModel: root.viewModel.winStreakPanel
    }
}

import QtQuick
import Brivane.Framework
import Brivane.Native.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        width: 980
        height: 1620
        title: "Lucky Wheel"
        closeEnabled: !root.viewModel.turning
        onCloseClicked: root.viewModel.Hide()

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 780
            width: 500
            height: 200
            name: "art/wheel/stand"
        }

        Item {
            id: wheel

            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            width: 830
            height: 830

            Art {
                anchors.centerIn: parent
                name: "art/wheel/face"
                size: 720
                rotation: root.viewModel.angle.value

                Repeater {
                    model: root.viewModel.rewardItems

                    Item {
                        id: sector

                        required property var modelData
                        required property int index

                        anchors.fill: parent
                        rotation: -root.viewModel.sectorAngle * index

                        RewardItem {
                            objectName: "sector" + sector.index
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 46
                            size: 126
                            icon: sector.modelData.icon
                            text: sector.modelData.text
                        }
                    }
                }
            }

            Art { name: "art/wheel/rim"; size: wheel.width }

            Art {
                name: "art/wheel/lights"
                size: wheel.width

                SequentialAnimation on rotation {
                    loops: Animation.Infinite
                    Sight.pauses: true

                    PropertyAction { value: 22.5 }
                    PauseAnimation { duration: 450 }
                    PropertyAction { value: 0 }
                    PauseAnimation { duration: 450 }
                }
            }

            Art {
                anchors.centerIn: parent
                name: "art/wheel/hub"
                size: 190
            }

            Art {
                // How far the last divider has moved on since it passed beneath, in degrees.
                readonly property real past: (root.viewModel.angle.value + root.viewModel.sectorAngle / 2) % root.viewModel.sectorAngle

                anchors.horizontalCenter: parent.horizontalCenter
                y: -36
                name: "art/wheel/pointer"
                size: 140
                rotation: -2.4 * Math.max(0, 10 - past)
            }
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1010
            text: "Win levels to collect lucky tokens!"
        }

        Bar {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: 22
            y: 1098
            height: 76
            value: root.viewModel.progress
            text: root.viewModel.progressText

            Art {
                x: -58
                anchors.verticalCenter: parent.verticalCenter
                name: "art/wheel/token"
                size: 108
            }
        }

        Button {
            objectName: "spin"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1222
            enabled: root.viewModel.canSpin
            text: "Spin"
            onClicked: root.viewModel.Spin()
        }
    }
}

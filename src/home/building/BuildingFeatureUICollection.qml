import QtQuick
import Brivane.Framework
import Brivane.Native.Framework

Item {
    id: root

    required property var viewModel
    readonly property bool hasGift: viewModel.giftsWaiting > 0

    objectName: "BuildingFeatureUICollection"

    MyScrollRect {
        anchors.fill: parent
        anchors.topMargin: header.y + header.height - 30
        topMargin: 60
        bottomMargin: 50
        spacing: 30
        model: root.viewModel.buttons

        delegate: BuildingFeatureCollectionViewButton {
            x: (ListView.view.width - width) / 2
            onClicked: root.viewModel.OnClickEntity(index)
        }
    }

    Slab {
        id: header

        anchors.horizontalCenter: parent.horizontalCenter
        width: 1010
        height: 310
        radius: 64
        lip: 16
        shadow: true

        Title {
            id: heading

            x: 50
            y: 26
            text: "Collection"
            size: 84
        }

        Title {
            anchors.right: bar.right
            anchors.rightMargin: -30
            anchors.verticalCenter: heading.verticalCenter
            text: root.viewModel.countText
            size: 72
            color: Theme.yellow.base
        }

        Bar {
            id: bar

            x: 100
            y: 180
            width: 590
            height: 48
            tone: Theme.yellow
            value: root.viewModel.tierFill

            Repeater {
                model: root.viewModel.tiers

                Slab {
                    id: tier

                    required property int number
                    required property bool reached
                    required property real place

                    x: bar.width * place - width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 100
                    height: 106
                    radius: 50
                    lip: 8
                    tone: reached ? Theme.yellow : Theme.night

                    Title { anchors.centerIn: parent; text: tier.number }
                }
            }
        }

        ZLButton {
            objectName: "gift"
            x: 770
            y: 44
            width: 210
            height: 210
            onClicked: root.viewModel.OnClickBtnReceiveGift()

            Art {
                anchors.centerIn: parent
                visible: root.hasGift
                name: "art/kit/rays"
                size: 260

                RotationAnimation on rotation { running: root.hasGift; Sight.pauses: true; from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
            }

            Art {
                visible: root.viewModel.showsGiftBox
                name: "art/chests/gift"
                size: parent.width

                rotation: wobble.rotation

                Wobble {
                    id: wobble

                    running: root.hasGift
                }
            }

            Badge {
                anchors.right: parent.right
                text: root.hasGift ? root.viewModel.giftsWaiting : ""
            }
        }
    }
}

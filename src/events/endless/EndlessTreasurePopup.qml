import QtQuick
import Brivane.Framework

Rectangle {
    id: root

    required property var viewModel

    // The chain winds down the screen in two columns. Between two slots, so is the point.
    function centreOf(slot: real): point {
        const from = Math.floor(slot), part = slot - from;
        const side = n => [-1, 1, 1, -1][n % 4], row = n => Math.floor(n / 2);
        return Qt.point(chain.width / 2 + 272 * (side(from) * (1 - part) + side(from + 1) * part),
                        chain.height / 3 * (0.5 + row(from) * (1 - part) + row(from + 1) * part));
    }

    gradient: Gradient {
        GradientStop { position: 0.25; color: Theme.blue.base }
        GradientStop { position: 1; color: Theme.night.base }
    }

    InputShield {}

    BannerHeader {
        id: header

        height: 520
        art: "art/endless/banner"
        title: "Endless Treasure"
        timer: root.viewModel.timer
        closable: root.viewModel.canClose
        onCloseClicked: root.viewModel.Hide()

        Rectangle {
            anchors.top: parent.bottom
            width: parent.width
            height: 14
            color: Theme.cream.lip
        }
    }

    Item {
        id: chain

        anchors.fill: parent
        anchors.topMargin: header.height + 20
        anchors.bottomMargin: 10

        Repeater {
            model: Math.max(root.viewModel.items.count - 1, 0)

            Art {
                required property int index
                readonly property point centre: root.centreOf(index + 0.5)

                x: centre.x - width / 2
                y: centre.y - height / 2
                name: "art/kit/arrow"
                size: 64
                rotation: [0, 90, 180, 90][index % 4]
            }
        }

        Repeater {
            model: root.viewModel.items

            EndlessTreasureBundleItem {
                required property var entry
                readonly property point centre: root.centreOf(entry.slot.value)

                x: centre.x - width / 2
                y: centre.y - height / 2
                viewModel: entry
            }
        }

        Column {
            anchors.centerIn: parent
            visible: root.viewModel.items.count === 0
            spacing: 30

            Art {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "art/chests/wood_open"
                size: 380
            }

            Title {
                text: "You found every treasure!"
                size: 72
            }
        }
    }
}

import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    NightBackdrop {
        InputShield {}
    }
    Item {
        anchors.centerIn: parent

        Rays {
            x: -width / 2
            y: -260 - height / 2
            size: 760
            opacity: 0.2
        }
        Title {
            x: -width / 2
            y: -790
            text: "Clan Tournament"
            size: 104
            color: Theme.yellow.light
        }
        Art {
            x: -width / 2
            y: -530
            name: "art/leaderboard/trophy"
            size: 580

            Art {
                x: 174
                y: 102
                name: root.viewModel.logo
                size: 232
            }
        }
        Title {
            x: -width / 2
            y: 90
            width: 980
            text: root.viewModel.rankReached
            size: 76
        }
        Repeater {
            model: root.viewModel.items

            NodeItem {
                id: prize

                required property var entry

                node: entry

                RewardItem {
                    anchors.centerIn: parent
                    icon: prize.entry.reward.icon
                    text: prize.entry.reward.text
                    size: 190
                }
            }
        }
        NodeItem {
            y: 660
            node: root.viewModel.closeButton

            Button {
                objectName: "close"
                anchors.centerIn: parent
                text: "Continue"
                onClicked: root.viewModel.Hide()
            }
        }
    }
}

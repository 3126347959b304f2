import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    Dimmer { color: Qt.alpha(Theme.night.lip, 0.96) }
    Item {
        anchors.centerIn: parent

        Rays {
            x: -width / 2
            y: -260 - height / 2
            size: 900
            opacity: 0.45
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

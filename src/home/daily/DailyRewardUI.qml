import QtQuick
import Brivane.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        width: 960
        height: rows.height + 370
        title: "Daily Reward"
        onCloseClicked: root.viewModel.OnClickBtnClose()

        TimerPill {
            id: timer

            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            visible: text !== ""
            text: root.viewModel.timerText
        }

        Label {
            anchors.centerIn: timer
            visible: !timer.visible
            text: "Fresh treats every day!"
        }

        Rectangle {
            x: rows.x + 30
            y: rows.y + 95
            width: 36
            height: rows.height - 190
            color: Theme.night.lip

            Rectangle {
                x: 6
                width: parent.width - 12
                height: parent.height * root.viewModel.fill.value
                color: Theme.green.base
            }
        }

        // Below the tiers, so that the hint hides none of them.
        Item {
            width: parent.width
            y: rows.y + rows.height + 110

            Landmark { name: "dailyRewardHint" }
        }

        Column {
            id: rows

            anchors.horizontalCenter: parent.horizontalCenter
            y: 126
            spacing: 20

            Repeater {
                model: root.viewModel.milestones

                DailyRewardMilestone {
                    required property var entry
                    required property int index

                    viewModel: entry
                    tier: index
                }
            }
        }
    }
}

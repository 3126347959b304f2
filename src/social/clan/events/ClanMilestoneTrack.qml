import QtQuick
import Brivane.Framework

// The bar of a clan event, with a chest at each milestone.
Item {
    id: root

    required property var viewModel

    height: 230

    Bar {
        id: bar
        objectName: "bar"
        y: 52
        width: parent.width - 70
        height: 52
        value: root.viewModel.progress
    }
    Repeater {
        model: root.viewModel.milestones

        Item {
            id: stop

            required property int milestone
            required property int points
            required property real position
            required property bool canClaim
            required property bool isClaimed

            objectName: "milestone" + milestone
            x: bar.width * position - width / 2 - 16
            width: 164
            height: root.height

            Rays {
                anchors.centerIn: chest
                visible: stop.canClaim
                size: 200
            }
            ChestButton {
                id: chest
                anchors.horizontalCenter: parent.horizontalCenter
                width: 132
                name: "art/chests/" + ["bronze", "silver", "gold", "violet"][stop.milestone % 4] + (stop.isClaimed ? "_open" : "")
                onClicked: root.viewModel.ShowChestInfo(stop.milestone, ui.PositionOf(chest))
            }
            Label {
                y: 124
                width: parent.width
                text: stop.points
                size: 36
                fontSizeMode: Text.HorizontalFit
                wrapMode: Text.NoWrap
            }
            Art {
                objectName: "claimed"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 168
                visible: stop.isClaimed
                name: "art/kit/check"
                size: 64
            }
            Button {
                objectName: "claim"
                y: 170
                width: parent.width
                height: 72
                visible: stop.canClaim
                text: "Claim"
                textSize: 36
                onClicked: root.viewModel.ClaimReward()
            }
        }
    }
}

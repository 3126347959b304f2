import QtQuick
import Brivane.Framework

// The orders done so far, and the chest at the end of them.
Bar {
    id: root

    required property var popup
    readonly property bool claimable: popup.chestClaimable

    width: 640
    value: popup.stage / popup.stageCount
    text: `${popup.stage}/${popup.stageCount}`

    Rays {
        anchors.centerIn: chest
        visible: root.claimable
        size: 250
    }

    ZLButton {
        id: chest

        objectName: "chest"
        x: parent.width - 40
        y: -60
        width: 160
        height: 160
        enabled: !root.popup.chestClaimed
        onClicked: root.popup.GetChestReward(ui.PositionOf(chest))

        MoveUpDown {
            active: root.claimable
            reach: 10

            Art {
                size: chest.width
                name: root.popup.chestClaimed ? "art/chests/gold_open" : "art/chests/gold"
            }
        }
    }
}

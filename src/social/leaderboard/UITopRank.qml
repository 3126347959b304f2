import QtQuick
import Brivane.Framework

// One of the first three, standing on their step.
Item {
    id: root

    required property var row
    // 0 for the winner.
    required property int step

    signal userClicked(point position)
    signal chestClicked(point position)

    objectName: "top" + (step + 1)
    width: 310
    height: 470

    Slab {
        id: block
        y: [190, 232, 254][root.step]
        width: parent.width
        height: parent.height - y
        tone: [Theme.tone("#FFF3B8", "#FFCB4D", "#C4780A"), Theme.tone("#FAF8FF", "#CFC9EC", "#857DAD"),
               Theme.tone("#FFE0BD", "#F0AE72", "#A85F26")][root.step]

        Column {
            x: 16
            y: 34
            width: parent.width - 2 * x

            PlayerNameText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width)
                player: root.row.player
                size: 40
            }
            LineLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.row.clan.name
                size: 30
                opacity: 0.7
            }
        }
        ScorePill {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 14
            height: 58
            icon: "art/leaderboard/trophy"
            text: root.row.score
        }
    }
    ZLButton {
        id: portrait
        objectName: "portrait"
        anchors.horizontalCenter: parent.horizontalCenter
        y: block.y - height + 28
        width: root.step === 0 ? 190 : 164
        height: width
        enabled: !root.row.isVacant
        onClicked: root.userClicked(ui.PositionOf(portrait))

        PlayerPortrait {
            player: root.row.player
            size: portrait.width
        }
        Art {
            x: -40
            y: -24
            name: "art/kit/rank_" + (root.step + 1)
            size: 88
        }
    }
    ChestButton {
        id: prize
        x: parent.width - width + 4
        y: block.y - height + 30
        width: 104
        visible: name !== ""
        name: root.row.chest
        onClicked: root.chestClicked(ui.PositionOf(prize))
    }
}

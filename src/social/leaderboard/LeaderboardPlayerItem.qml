import QtQuick
import Brivane.Framework

PlayerRowPlate {
    id: root

    required property int rank
    required property var clan
    required property int score
    required property string chest
    required property bool isVacant

    signal chestClicked(point position)

    enabled: !isVacant
    faded: isVacant
    endWidth: 370
    hasSecondLine: !isVacant

    ClanTag {
        x: 260
        y: 76
        width: root.width - x - root.endWidth
        visible: !root.isVacant
        clan: root.clan
    }
    ChestButton {
        id: prize
        x: pill.x - width - 30
        y: 12
        visible: name !== ""
        name: root.chest
        onClicked: root.chestClicked(ui.PositionOf(prize))
    }
    ScorePill {
        id: pill
        x: root.width - width - 24
        y: 36
        icon: "art/leaderboard/trophy"
        text: root.score
    }
}

import QtQuick
import Brivane.Framework

PlayerRowPlate {
    id: root

    required property var clan
    required property int level
    required property int score

    endWidth: 380
    hasSecondLine: true

    ClanTag {
        x: 260
        y: 76
        width: root.width - x - root.endWidth
        clan: root.clan
    }
    CaptionedValue {
        x: pill.x - width - 20
        y: 22
        width: 130
        caption: "Level"
        value: root.level
    }
    ScorePill {
        id: pill
        x: root.width - width - 24
        y: 36
        text: root.score
    }
}

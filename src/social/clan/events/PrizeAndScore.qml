import QtQuick
import Brivane.Framework

// The end of a row in a clan event's standing.
Row {
    property alias rewards: prizes.rewards
    property alias score: pill.text

    x: parent.width - width - 24
    height: 140
    spacing: 28

    RewardRow {
        id: prizes
        anchors.verticalCenter: parent.verticalCenter
        itemSize: 92
    }
    ScorePill {
        id: pill
        anchors.verticalCenter: parent.verticalCenter
        width: 170
        icon: "art/clan/points"
    }
}

import QtQuick
import Brivane.Framework

PlayerRowPlate {
    id: root

    required property int level
    required property bool isLeader

    hasSecondLine: isLeader

    Row {
        x: 260
        y: 74
        visible: root.isLeader
        spacing: 10

        Art {
            name: "art/clan/leader"
            size: 48
        }
        Label {
            height: 52
            text: "Leader"
            size: 34
            color: Theme.orange.lip
        }
    }
    CaptionedValue {
        x: root.width - width - 24
        y: 22
        caption: "Level"
        value: root.level
    }
}

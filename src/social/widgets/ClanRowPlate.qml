import QtQuick
import Brivane.Framework

// A row that starts with a clan's place, logo and name.
RowPlate {
    id: root

    required property var place
    required property string name
    required property string logo
    required property bool isOwn
    property real endWidth: 380

    objectName: name
    own: isOwn

    RankMark {
        x: 14
        y: 22
        place: root.place
    }
    Art {
        x: 118
        y: 10
        name: root.logo
        size: 120
    }
    LineLabel {
        x: 254
        width: root.width - x - root.endWidth
        height: 140
        text: root.name
        size: 46
    }
}

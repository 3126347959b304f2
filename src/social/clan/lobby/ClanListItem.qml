import QtQuick
import Brivane.Framework

RowPlate {
    id: root

    required property int clanId
    required property string name
    required property string logo
    required property string members

    objectName: name

    Art {
        x: 24
        y: 10
        name: root.logo
        size: 120
    }
    LineLabel {
        x: 164
        width: view.x - x - 240
        height: 140
        text: root.name
        size: 50
    }
    ScorePill {
        x: view.x - width - 26
        y: 36
        icon: "art/clan/members"
        text: root.members
    }
    Button {
        id: view
        objectName: "view"
        x: root.width - width - 24
        y: 20
        width: 200
        height: 102
        text: "View"
        onClicked: root.clicked()
    }
}

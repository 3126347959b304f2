import QtQuick
import Brivane.Framework

// The clan that a ranked player belongs to.
Row {
    id: root

    required property var clan

    spacing: 8

    Art {
        visible: name !== ""
        name: root.clan.logo
        size: 48
    }
    LineLabel {
        width: root.width - x
        height: 48
        text: root.clan.name
        size: 34
        opacity: root.clan.isMember ? 0.8 : 0.5
    }
}

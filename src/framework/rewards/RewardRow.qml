import QtQuick

Row {
    id: root

    property var rewards: []
    property real itemSize: 110

    spacing: itemSize * 0.16

    Repeater {
        model: root.rewards

        RewardItem {
            required property var modelData

            icon: modelData.icon
            text: modelData.text
            size: root.itemSize
        }
    }
}

import QtQuick

Item {
    id: root

    required property var viewModel
    readonly property real baseWidth: 176
    readonly property int side: viewModel.opensUp ? -1 : 1

    NodeItem {
        id: tip

        anchors.centerIn: parent
        node: root.viewModel.bubble

        Rectangle {
            x: -width / 2
            y: root.side * 76 - height / 2
            width: 56
            height: 56
            radius: 8
            rotation: 45
            color: Theme.violet.base
        }

        Rectangle {
            // Pushed towards the middle, and never over the edge of the stage.
            readonly property real wantedX: (width - root.baseWidth) / 2 * root.viewModel.posType - width / 2
            readonly property real room: root.width / 2 - 12

            x: Math.max(-room - tip.node.x, Math.min(wantedX, room - tip.node.x - width))
            y: root.side * (70 + height / 2) - height / 2
            width: Math.max(root.baseWidth, row.width + 50)
            height: row.height + 44
            radius: 44
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.cream.light }
                GradientStop { position: 1; color: Theme.cream.base }
            }
            border.color: Theme.violet.base
            border.width: 8

            RewardRow {
                id: row

                anchors.centerIn: parent
                rewards: root.viewModel.rewards
                itemSize: 100
            }
        }
    }
}

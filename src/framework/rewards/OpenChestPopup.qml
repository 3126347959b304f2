import QtQuick

RewardStage {
    id: root

    raysOffset: 260
    scenery: NodeItem {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 330
        width: 560
        height: 560
        pivotY: height * 0.92
        node: root.viewModel.chest

        Repeater {
            model: 3

            Art {
                required property int index

                visible: index !== (root.viewModel.opened ? 2 : 0)
                name: root.viewModel.pictures[index]
                size: 560
            }
        }
    }
}

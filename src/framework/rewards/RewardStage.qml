import QtQuick

// What the reward and chest popups share. A tap anywhere closes them.
PopupView {
    id: root

    property real raysOffset: 0
    property list<Item> scenery

    dimColor: "#E6120A32"
    onDimmerClicked: viewModel.Close()

    Rays {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.raysOffset
        name: "art/kit/beams"
        size: 1200
        sharpness: 0.5
    }

    Item {
        anchors.fill: parent
        children: root.scenery
    }

    Art {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -680
        name: "art/kit/ribbon"
        width: 860
        height: 215

        Title {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            text: ui.Localize("reward.title")
            size: 96
            outlineColor: Theme.red.lip
        }
    }

    SpriteLayer {
        anchors.centerIn: parent
        sprites: root.viewModel.items
        sharpness: 1.5
    }

    Title {
        objectName: "continue"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 720
        visible: root.viewModel.canClose
        text: ui.Localize("reward.continue")
        size: 62
    }
}

import QtQuick
import Brivane.Framework

// The dessert on its biscuit. It grows from the biscuit's top, so the camera can move in without lifting it.
NodeItem {
    id: root

    required property var viewModel
    // Its own slow swing is drawn on the beats of slow decoration, and held while nobody sees it.
    readonly property real lean: (viewModel.swinging ? swung : viewModel.swing.value) / 900
    property real swung: viewModel.swing.value

    width: 800
    height: 800
    node: viewModel.posDisplay
    pivotY: 760

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 680
        width: 920
        height: width
        radius: width / 2
        color: "#50201040"
        opacity: root.viewModel.shadow.value
        transform: Scale { yScale: 0.23 }
    }

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 640
        width: 880
        height: 231
        name: "art/home/podium"
        sharpness: 1.2
    }

    BuildingFeatureEntity {
        entity: root.viewModel.shownEntity
        sharpness: 1.2
        transform: Matrix4x4 {
            matrix: Qt.matrix4x4(1, -root.lean, 0, 720 * root.lean, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)
        }
    }

    Landmark { name: "BuildingModel" }

    AmbientTime {
        onTimeChanged: root.swung = root.viewModel.swing.value
        onRunningChanged: root.viewModel.SetModelSeen(running)
    }
}

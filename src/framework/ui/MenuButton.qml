import QtQuick

ZLButton {
    id: root

    required property var viewModel
    property real iconRotation: 0

    objectName: viewModel.name
    implicitWidth: 170
    implicitHeight: 176
    onClicked: viewModel.Click()

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        name: root.viewModel.icon
        size: 146
        rotation: root.iconRotation

        Landmark { name: root.viewModel.name }
    }

    Bar {
        anchors.bottom: parent.bottom
        visible: text !== ""
        width: parent.width
        height: 50
        value: root.viewModel.progress
        text: root.viewModel.caption
    }

    Badge {
        anchors.right: parent.right
        size: 54
        text: root.viewModel.badge
    }
}

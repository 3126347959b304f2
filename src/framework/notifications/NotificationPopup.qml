import QtQuick

Item {
    id: root

    required property var viewModel

    ToastPlate {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -240
        text: root.viewModel.text
        opacity: root.viewModel.group.opacity
    }
}

import QtQuick

ResourcePill {
    id: root

    required property var viewModel

    objectName: "heartBar"
    enabled: !viewModel.unlimited
    icon: viewModel.unlimited ? "Icons/infi_heart" : "Icons/heart"
    text: viewModel.timer
    overlay: Title {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -4
        text: root.viewModel.count
        size: 52
        outlineColor: Theme.red.lip

        Landmark { name: "heartCounter" }
    }
    onClicked: viewModel.OnPressButton()
}

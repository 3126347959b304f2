import QtQuick

ResourcePill {
    id: root

    required property var viewModel

    objectName: "coinBar"
    icon: "Icons/coin"
    text: viewModel.text
    textScale: viewModel.punch.scaleX
    overlay: Landmark { name: "coinCounter" }
    onClicked: viewModel.OnClickButton()
}

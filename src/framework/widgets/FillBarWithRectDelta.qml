import QtQuick

Bar {
    required property var viewModel

    value: viewModel.fillAmount
    text: viewModel.text
}

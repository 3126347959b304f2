import QtQuick

InputShield {
    required property var viewModel
}

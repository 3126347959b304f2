import QtQuick

LevelCompleteBanner {
    required property var viewModel
}

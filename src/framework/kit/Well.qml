import QtQuick

// A hollow sunk into a cream card, to hold a list or a picture.
Rectangle {
    radius: 36
    color: Theme.sand
    border.color: Qt.alpha(Theme.cream.lip, 0.55)
    border.width: 4
}

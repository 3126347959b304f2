import QtQuick

Button {
    property real size: 124

    width: size
    height: size
    tone: Theme.blue
    iconSize: size * 0.62
}

import QtQuick

Rectangle {
    property alias text: label.text

    width: label.contentWidth + 110
    height: label.contentHeight + 56
    radius: 52
    color: Qt.alpha(Theme.ink, 0.94)
    border.color: Theme.violet.light
    border.width: 5

    Label {
        id: label

        anchors.centerIn: parent
        width: 860
        size: 48
        color: "white"
    }
}

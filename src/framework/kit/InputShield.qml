import QtQuick

// Keeps presses, drags and the wheel from whatever lies beneath.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    preventStealing: true
    cursorShape: Qt.ArrowCursor
    onWheel: wheel => wheel.accepted = true
}

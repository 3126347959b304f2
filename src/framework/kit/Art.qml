import QtQuick

// A picture by art name. Give it a size, and animate its scale rather than that size.
Image {
    id: root

    property string name
    property real size: 100
    // Raise it for a picture that is shown scaled up.
    property real sharpness: 1
    // Drawing is the dearest part of opening a view, so a picture waits until it is first shown, and is
    // then kept: the hidden states of a popup cost nothing until they are reached.
    property bool shown: false

    width: size
    height: size
    source: name && shown && width > 0 && height > 0 ? "image://art/" + name : ""
    sourceSize: Qt.size(Math.ceil(width * ui.pixelScale * sharpness), Math.ceil(height * ui.pixelScale * sharpness))
    fillMode: Image.PreserveAspectFit

    onVisibleChanged: if (visible) shown = true
    Component.onCompleted: if (visible) shown = true
}

import QtQuick

// A picture by art name. Give it a size, and animate its scale rather than that size.
Image {
    property string name
    property real size: 100
    // Raise it for a picture that is shown scaled up.
    property real sharpness: 1

    width: size
    height: size
    source: name && width > 0 && height > 0 ? "image://art/" + name : ""
    sourceSize: Qt.size(Math.ceil(width * ui.pixelScale * sharpness), Math.ceil(height * ui.pixelScale * sharpness))
    fillMode: Image.PreserveAspectFit
}

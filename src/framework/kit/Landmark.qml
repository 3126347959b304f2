import QtQuick

// Tells C++ where the centre of its parent is, under a name.
Item {
    id: root

    required property string name

    anchors.centerIn: parent
    Component.onCompleted: ui.AddLandmark(root)
}

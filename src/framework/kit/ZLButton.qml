import QtQuick

// Anything that can be pressed: it dips under the pointer and plays the click sound.
Item {
    id: root

    property string customSound
    property real pressedScale: 0.94
    readonly property alias pressed: area.containsPress
    default property alias content: body.data

    signal clicked

    MouseArea {
        id: area

        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            ui.PlayClickSound(root.customSound);
            root.clicked();
        }
    }

    Item {
        id: body

        anchors.fill: parent
        scale: root.pressed ? root.pressedScale : 1

        Behavior on scale {
            NumberAnimation { duration: 90; easing.type: Easing.OutQuad }
        }
    }
}

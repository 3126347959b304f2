import QtQuick

Item {
    id: root

    property alias icon: picture.name
    property alias text: amount.text
    property alias sharpness: picture.sharpness
    property real size: 140

    width: size
    height: size * 1.15

    Art {
        id: picture

        size: root.size
    }

    Title {
        id: amount

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: Math.min(implicitWidth, root.size * 1.15)
        size: Math.max(root.size * 0.33, 28)
        pixelScale: ui.pixelScale * picture.sharpness
    }
}

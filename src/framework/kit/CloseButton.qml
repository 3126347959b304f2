import QtQuick

ZLButton {
    objectName: "close"
    width: 128
    height: 128

    Art {
        name: "art/kit/close"
        size: parent.width
    }
}

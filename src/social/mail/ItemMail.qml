import QtQuick
import Brivane.Framework

RowPlate {
    id: root

    required property int index
    required property string title
    required property string age
    required property string icon
    required property bool isOpened

    objectName: title
    height: 170
    faded: isOpened

    Art {
        x: 24
        y: 14
        name: root.icon
        size: 132
    }
    LineLabel {
        x: 180
        y: 26
        width: root.width - x - 80
        text: root.title
        size: 46
        color: root.isOpened ? Theme.grey.lip : Theme.ink
    }
    LineLabel {
        x: 180
        y: 90
        text: root.age
        size: 34
        opacity: 0.65
    }
    Badge {
        x: root.width - width - 22
        y: 54
        size: 52
        text: root.isOpened ? "" : "!"
    }
}

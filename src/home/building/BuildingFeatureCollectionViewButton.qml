import QtQuick
import Brivane.Framework

// One dessert of the collection, under a lid until it is finished. Successive ones change sides.
ZLButton {
    id: root

    required property int index
    required property var entity
    required property string name
    required property bool complete
    readonly property bool isLeft: index % 2 === 0

    objectName: "entity" + index
    width: 960
    height: 390
    enabled: complete
    pressedScale: 0.98

    Card {
        anchors.fill: parent
        radius: 64
        lip: 14

        Slab {
            id: niche

            x: root.isLeft ? 22 : parent.width - width - 22
            y: 22
            width: 420
            height: parent.height - 44
            radius: 48
            lip: 0
            tone: !root.complete ? Theme.night : [Theme.blue, Theme.yellow, Theme.green, Theme.violet][root.index % 4]

            Art {
                anchors.centerIn: parent
                visible: !root.complete
                name: "art/home/cloche"
                size: 320
            }

            Loader {
                anchors.centerIn: parent
                active: root.complete
                scale: 0.4

                sourceComponent: BuildingFeatureEntity { entity: root.entity; sharpness: 0.4 }
            }
        }

        Column {
            x: root.isLeft ? niche.width + 52 : 30
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - niche.width - 82
            spacing: 14

            Label {
                width: parent.width
                text: root.name
                size: 64
            }

            Art {
                anchors.horizontalCenter: parent.horizontalCenter
                name: root.complete ? "art/kit/check" : "art/kit/lock"
                size: 90
            }
        }
    }
}

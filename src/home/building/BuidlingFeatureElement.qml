import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var element
    property real sharpness: 1
    property real fill: element.progress

    x: element.rect.x
    y: element.rect.y
    // A layer that has not been begun must not veil those that have.
    z: fill > 0 ? element.z : element.z - 100
    width: element.rect.width
    height: element.rect.height
    transformOrigin: Item.Bottom

    Behavior on fill {
        NumberAnimation { duration: 140 }
    }

    Art {
        anchors.fill: parent
        visible: root.fill < 1
        name: visible ? root.element.art + ".ghost" : ""
        sharpness: root.sharpness
        opacity: 0.62
    }

    Item {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height * root.fill
        visible: root.fill > 0
        clip: root.fill < 1

        Art {
            anchors.bottom: parent.bottom
            width: root.width
            height: root.height
            name: root.element.art
            sharpness: root.sharpness
        }
    }

    Repeater {
        model: burst.running ? 7 : 0

        Art {
            required property int index
            readonly property real across: (index - 3) / 3

            x: root.width * (0.5 + across * (0.2 + 0.3 * burst.time)) - size / 2
            y: root.height * (1 - root.fill) - size / 2 - burst.time * (index % 2 ? 130 : 70)
            name: "art/kit/sparkle"
            size: 76
            scale: Math.sin(Math.PI * Math.sqrt(burst.time))
        }
    }

    ParallelAnimation {
        id: burst

        property real time: 0

        NumberAnimation { target: burst; property: "time"; from: 0; to: 1; duration: 500 }
        NumberAnimation { target: root; property: "scale"; from: 1.05; to: 1; duration: 500; easing.type: Easing.OutElastic }
    }

    Connections {
        target: root.element

        function onIngredientArrived() {
            burst.restart();
        }
    }
}

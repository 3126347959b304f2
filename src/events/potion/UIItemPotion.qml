import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var potion
    // Where poured liquid lands, from the slot's centre.
    property point pourTarget

    width: 104
    height: 122

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 24
        width: 116
        height: 36
        radius: 18
        color: root.potion.right ? Theme.green.base
             : root.potion.wrong ? Qt.alpha(root.potion.color, 0.6) : Qt.alpha(Theme.cocoa, 0.45)
        border.color: Theme.green.light
        border.width: root.potion.right ? 5 : 0
    }

    Label {
        anchors.centerIn: parent
        visible: root.potion.icon === ""
        size: 84
        color: "#99FFFFFF"
        text: "?"
    }

    NodeItem {
        anchors.fill: parent
        node: root.potion

        Art {
            id: bottle

            width: root.width
            height: root.height
            opacity: root.potion.wrong ? 0.75 : 1
            name: root.potion.icon
        }

        Art {
            width: root.width
            height: root.height
            name: root.potion.wrong ? root.potion.failSprite : ""
        }
    }

    Art {
        x: 66
        y: 80
        visible: root.potion.right
        size: 46
        name: "art/kit/check"
    }

    Loader {
        // At the mouth of the tipped bottle.
        x: root.width / 2 + root.potion.x - 48 * root.potion.scaleX
        y: root.height / 2 - root.potion.y + 22
        active: root.potion.pouring
        sourceComponent: EffectLiquidPour {
            color: root.potion.color
            target: Qt.point(root.pourTarget.x - root.potion.x + 70 * root.potion.scaleX,
                             root.pourTarget.y + root.potion.y - 22)
        }
    }

    Connections {
        function onPlayed(animation: string) {
            (animation === "pour potion" ? tip : bounce).restart();
        }

        target: root.potion
    }

    NumberAnimation {
        id: bounce

        target: bottle
        property: "scale"
        from: 1.3
        to: 1
        duration: 450
        easing.type: Easing.OutElastic
    }

    NumberAnimation {
        id: tip

        target: bottle
        property: "rotation"
        to: -115
        duration: 730
        easing.type: Easing.InBack
    }
}

import QtQuick
import Brivane.Framework

Well {
    id: root

    required property var viewModel
    readonly property real on: viewModel.knob.value

    width: 748
    height: 170

    Slab {
        id: tile

        x: 26
        anchors.verticalCenter: parent.verticalCenter
        width: 120
        height: 124
        radius: 36
        lip: 9
        glossy: true

        Art {
            anchors.centerIn: parent
            name: "art/kit/" + root.viewModel.name.toLowerCase()
            size: 78
        }
    }

    Label {
        anchors.left: tile.right
        anchors.leftMargin: 26
        anchors.verticalCenter: parent.verticalCenter
        text: root.viewModel.name
        size: 56
    }

    ZLButton {
        objectName: root.viewModel.name
        anchors.right: parent.right
        anchors.rightMargin: 26
        anchors.verticalCenter: parent.verticalCenter
        width: 280
        height: 108
        onClicked: root.viewModel.OnClickBtn()

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.night.base
        }

        Slab {
            x: 8 + (1 - root.on) * (parent.width - width - 16)
            y: 8
            width: 150
            height: parent.height - 16
            radius: height / 2
            lip: 8
            tone: root.on > 0.5 ? Theme.green : Theme.grey
            glossy: true

            Title {
                anchors.centerIn: parent
                opacity: Math.abs(2 * root.on - 1)
                text: root.on > 0.5 ? "ON" : "OFF"
                size: 44
                outlineColor: root.on > 0.5 ? Theme.green.lip : Theme.grey.lip
            }
        }
    }
}

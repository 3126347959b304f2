import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    Rectangle {
        objectName: "strip"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: 760
        height: root.viewModel.stripHeight - 16
        radius: 26
        color: Theme.night.base
        border.color: Theme.night.light
        border.width: 3

        Row {
            anchors.centerIn: parent
            spacing: 20

            Art {
                name: "art/shop/television"
                size: 68
            }
            Label {
                height: 68
                text: "Advertisement"
                size: 38
                color: Theme.violet.light
            }
        }
    }
}

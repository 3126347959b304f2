import QtQuick
import Brivane.Framework

// The low card of a bundle that holds one thing. Children go between its picture and its price.
Item {
    id: root

    required property var viewModel
    default property alias lines: middle.data

    objectName: "bundle" + viewModel.bundleId
    width: 1000
    height: 230

    Card {
        anchors.fill: parent
        radius: 56
        lip: 14
        shadow: true

        Art {
            x: 36
            anchors.verticalCenter: parent.verticalCenter
            name: root.viewModel.sprite
            size: 204
        }
        Column {
            id: middle

            x: 276
            anchors.verticalCenter: parent.verticalCenter
        }
        PriceButton {
            x: parent.width - width - 26
            anchors.verticalCenter: parent.verticalCenter
            width: 310
            height: 120
            shopItem: root.viewModel
            onClicked: root.viewModel.OnBuy()
        }
    }
}

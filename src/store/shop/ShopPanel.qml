import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    NightBackdrop {}
    InputShield {}
    ShopPage {
        anchors.fill: parent
        anchors.topMargin: 160
        covered: 100
        viewModel: root.viewModel.page
        onListHeightChanged: root.viewModel.SetContainerHeight(listHeight)
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150

        Repeater {
            model: Math.ceil(root.width / 180)

            Art {
                name: "art/shop/awning"
                width: 180
                height: 120
            }
        }
    }
    Slab {
        y: -20
        width: parent.width
        height: 184
        radius: 0
    }
    ResourcePill {
        x: 28
        y: 20
        width: 300
        enabled: false
        icon: "Icons/coin"
        text: root.viewModel.coins
    }
    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 80 - height / 2
        text: "Shop"
        size: 100
    }
    CloseButton {
        anchors.right: parent.right
        anchors.rightMargin: 28
        y: 14
        onClicked: root.viewModel.Hide()
    }
}

import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel
    readonly property alias listHeight: list.height

    objectName: "ShopPage"

    MyScrollRect {
        id: list

        objectName: "list"
        anchors.fill: parent
        anchors.topMargin: 10
        spacing: 24
        model: root.viewModel.rows
        header: Item { height: 24 }
        delegate: Item {
            required property var shopItem

            width: list.width
            height: card.height

            View {
                id: card

                anchors.horizontalCenter: parent.horizontalCenter
                viewModel: parent.shopItem
            }
        }
        footer: Item {
            width: list.width
            height: root.viewModel.featured ? 170 : 110

            Button {
                objectName: "more"
                anchors.centerIn: parent
                visible: root.viewModel.featured
                height: 122
                text: "More Offers"
                tone: Theme.orange
                onClicked: root.viewModel.ShowAllBundles()
            }
        }
    }
}

import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel
    // How much of its top lies under something that the list scrolls behind.
    property real covered: 0
    // What the featured cards can count on, less the margins and the gaps that the measure leaves out.
    readonly property real listHeight: height - covered - 100

    objectName: "ShopPage"

    MyScrollRect {
        id: list

        objectName: "list"
        anchors.fill: parent
        spacing: 24
        model: root.viewModel.rows
        header: Item { height: root.covered + 28 }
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

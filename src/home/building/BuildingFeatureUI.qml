import QtQuick
import Brivane.Framework

// The bar that drops in over the home page.
Item {
    id: root

    required property var viewModel

    objectName: "BuildingFeatureUI"
    y: viewModel.active ? 0 : -500
    height: 440
    visible: viewModel.active || y > -500

    Behavior on y {
        NumberAnimation { duration: 250; easing.type: Easing.OutBack }
    }

    Rectangle {
        x: 70
        y: 58
        width: 240
        height: 84
        radius: 42
        color: Qt.alpha(Theme.ink, 0.75)

        Art {
            x: -40
            anchors.verticalCenter: parent.verticalCenter
            name: "Icons/area_resource"
            size: 120
        }

        Title {
            x: 84
            anchors.verticalCenter: parent.verticalCenter
            width: 136
            text: root.viewModel.quantityIngredient
        }

        Repeater {
            model: root.viewModel.minusTexts

            NodeItem {
                required property var entry

                x: 240
                y: 10
                node: entry

                Title { text: "-1"; outlineColor: Theme.red.lip }
            }
        }
    }

    CloseButton {
        x: parent.width - width - 36
        y: 38
        onClicked: root.viewModel.OnClickBtnClose()

        Landmark { name: "BuildCloseButton" }
    }

    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 186
        text: root.viewModel.title
        size: 88
    }

    Bar {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -36
        y: 330
        visible: !root.viewModel.inPresentation
        width: 680
        height: 80
        value: root.viewModel.fillPercent.value
        text: root.viewModel.percentText

        Art {
            objectName: root.viewModel.showsOpenGift ? "openGift" : "closedGift"
            x: parent.width - 64
            y: -48
            visible: root.viewModel.showsOpenGift || root.viewModel.showsClosedGift
            name: root.viewModel.showsOpenGift ? "art/chests/gift_open" : "art/chests/gift"
            size: 160
        }
    }
}

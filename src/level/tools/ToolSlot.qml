import QtQuick
import Brivane.Framework

ZLButton {
    id: root

    required property var viewModel

    objectName: viewModel.name
    width: 176
    height: 160
    onClicked: viewModel.OnClick()

    Rectangle {
        anchors.fill: parent
        visible: root.viewModel.locked
        radius: 56
        color: "#3B2C94"

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            name: "art/kit/lock"
            size: 92
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 104
            text: "Level " + root.viewModel.unlockLevel
            size: 36
            color: "#C9BFF0"
        }
    }

    Card {
        anchors.fill: parent
        visible: !root.viewModel.locked
        radius: 56

        Art {
            anchors.centerIn: parent
            name: root.viewModel.icon
            size: 124
        }

        Badge {
            x: parent.width + 20 - width
            y: parent.height - 58
            size: 70
            text: root.viewModel.quantity > 0 ? root.viewModel.quantity : ""
        }

        Art {
            objectName: "plus"
            x: parent.width - 54
            y: parent.height - 60
            visible: root.viewModel.quantity <= 0
            name: "art/kit/plus"
            size: 76
        }
    }

    Landmark {
        name: root.viewModel.name
    }
}

import QtQuick
import Brivane.Framework

ZLButton {
    id: root

    required property var viewModel
    required property bool paid
    readonly property var half: paid ? viewModel.premium : viewModel.free

    objectName: paid ? "premium" : "free"
    width: 390
    height: 216
    onClicked: viewModel.ShowDetail(paid, ui.PositionOf(root))

    Slab {
        anchors.fill: parent
        tone: root.paid ? Theme.tone("#FFF3B0", "#FFC53D", "#C4780A") : Theme.tone("#F2FCFF", "#BFE8FF", "#5FA6DC")
        shadow: true

        RewardItem {
            id: reward

            x: (root.half.claimable ? 104 : parent.width / 2) - width / 2
            y: root.half.look.text ? 16 : 14
            visible: !root.half.claimed
            size: root.half.look.text ? 150 : 176
            icon: root.half.look.icon
            text: root.half.look.text
        }

        Art {
            objectName: "claimed"
            anchors.centerIn: parent
            visible: root.half.claimed
            name: "art/kit/check"
            size: 130
        }

        Button {
            objectName: "claim"
            x: 200
            anchors.verticalCenter: parent.verticalCenter
            visible: root.half.claimable
            width: 174
            height: 104
            text: "Claim"
            onClicked: root.viewModel.Claim(root.paid, ui.PositionOf(reward))
        }

        Art {
            x: parent.width - 66
            y: -18
            visible: !root.half.claimable && !root.half.claimed
            name: "art/kit/lock"
            size: 78
        }
    }
}

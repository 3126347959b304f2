import QtQuick
import Brivane.Framework

NodeItem {
    id: root

    required property var viewModel

    objectName: viewModel.name
    node: viewModel.node

    Card {
        anchors.fill: parent
        tone: root.viewModel.complete ? Theme.tone("#E6FFE9", "#B4F0C4", "#5CB97F") : Theme.tone("white", "#FFF6E0", Theme.cream.lip)
        radius: 36
        lip: 9

        Art {
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            name: root.viewModel.icon
            size: 116
        }

        Label {
            x: 156
            y: 14
            text: root.viewModel.description
            color: root.viewModel.complete ? Theme.green.lip : Theme.cocoa
            size: 40
        }

        FillBarWithRectDelta {
            x: 154
            y: 78
            width: parent.width - x - 164
            height: 54
            viewModel: root.viewModel.bar
        }

        Art {
            x: parent.width - width - 20
            anchors.verticalCenter: parent.verticalCenter
            name: root.viewModel.complete ? "art/kit/check" : "art/kit/star"
            size: 122

            Title {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 6
                visible: !root.viewModel.complete
                text: root.viewModel.starReward
                size: 50
            }

            Landmark { name: root.viewModel.name }
        }
    }
}

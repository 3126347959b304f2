import QtQuick
import Brivane.Framework

// A bundle's card: its picture and coins, its other rewards, and its name and price below.
Item {
    id: root

    required property var viewModel
    property alias tone: frame.tone
    property alias nameColor: title.color
    default property alias extras: well.data

    objectName: "bundle" + viewModel.bundleId
    width: 1000
    height: 420

    Slab {
        id: frame

        anchors.fill: parent
        tone: Theme.blue
        radius: 56
        lip: 14
        shadow: true
    }
    Card {
        x: 14
        y: 14
        width: parent.width - 28
        height: 274
        radius: 44
        lip: 0

        Rays {
            anchors.centerIn: picture
            size: 270
        }
        Art {
            id: picture

            x: 50
            y: 4
            name: root.viewModel.sprite
            size: 256
        }
        CoinAmount {
            anchors.horizontalCenter: picture.horizontalCenter
            y: 194
            amount: root.viewModel.coins
            size: 60
        }
        Well {
            id: well

            x: 366
            y: 12
            width: parent.width - x - 12
            height: parent.height - 24

            RewardGrid {
                anchors.centerIn: parent
                rewards: root.viewModel.rewards
                itemSize: 100
                gap: 36
            }
        }
    }
    Title {
        id: title

        x: 44
        anchors.verticalCenter: buy.verticalCenter
        width: Math.min(implicitWidth, 590)
        text: root.viewModel.name
        size: 62
        outlineColor: frame.tone.lip
    }
    PriceButton {
        id: buy

        x: parent.width - width - 26
        y: 297
        width: 310
        height: 98
        shopItem: root.viewModel
        onClicked: root.viewModel.OnBuy()
    }
    Badge {
        x: -12
        y: 0
        rotation: -10
        size: 58
        text: root.viewModel.tag
    }
}

import QtQuick
import Brivane.Framework

PopupView {
    id: root

    EventStartPanel {
        visible: root.viewModel.showsStart
        popup: root.viewModel
        tone: Theme.orange

        EventPlaque {
            x: 56
            y: 56
            scale: 0.8
            transformOrigin: Item.TopLeft
            caption: "Treasure"
            text: root.viewModel.rewardCoin
            icon: "Icons/coin"
        }
    }

    EventFrame {
        visible: !root.viewModel.showsStart
        popup: root.viewModel
        tone: Theme.orange

        Art {
            width: 960
            height: 1660
            name: "art/island/sea"
        }

        IslandMatching {
            visible: root.viewModel.showsMatching
            popup: root.viewModel
        }

        IslandMap {
            visible: !root.viewModel.showsMatching
            popup: root.viewModel
        }

        IslandResult {
            visible: root.viewModel.showsResult
            popup: root.viewModel
        }
    }
}

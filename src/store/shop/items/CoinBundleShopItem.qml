import QtQuick
import Brivane.Framework

ShopStrip {
    id: root

    CoinAmount {
        amount: root.viewModel.coins
        size: 80
        withCoin: false
    }
    Label {
        text: root.viewModel.name
        size: 40
    }
}

import QtQuick
import Brivane.Framework

OfferPopup {
    id: root

    tone: Theme.red
    sprite: viewModel.sprite
    pitch: "Here for a short while only!"
    extras: TimerPill { text: root.offer.timer }
}

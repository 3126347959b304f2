import QtQuick
import Brivane.Framework

Button {
    id: root

    property bool paysCoins: false

    width: 620
    tone: Theme.orange
    icon: "art/kit/video"
    trailingIcon: paysCoins ? "Icons/coin" : ""
}

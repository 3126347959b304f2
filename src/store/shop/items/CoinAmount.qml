import QtQuick
import Brivane.Framework

// A bundle's coins, in gold. Hidden when there are none.
Title {
    property int amount

    visible: amount > 0
    text: amount
    color: Theme.yellow.light
    outlineColor: Theme.orange.lip
}

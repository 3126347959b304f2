import QtQuick
import Brivane.Framework

// A piece of jelly, in one of the seven colours.
Slab {
    property int color: 0

    width: 84
    height: 88
    radius: 26
    lip: 9
    glossy: true
    tone: [Theme.red, Theme.violet, Theme.pink, Theme.blue, Theme.orange, Theme.yellow, Theme.green][color]
}

import QtQuick
import Brivane.Framework

// One line of a player's or the server's text, shrunk a little and then cut short where it does not fit.
Label {
    horizontalAlignment: Text.AlignLeft
    wrapMode: Text.NoWrap
    maximumLineCount: 1
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: size * 0.75
    elide: Text.ElideRight
}

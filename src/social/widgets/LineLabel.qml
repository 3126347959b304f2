import QtQuick
import Brivane.Framework

// One line of a player's or the server's text, cut short where it does not fit.
Label {
    horizontalAlignment: Text.AlignLeft
    wrapMode: Text.NoWrap
    maximumLineCount: 1
    elide: Text.ElideRight
}

import QtQuick

// Body text. Always plain, so it is safe for what a player or the server wrote.
Text {
    property int size: 44

    font.family: Theme.fontFamily
    font.weight: Font.ExtraBold
    font.pixelSize: size
    color: Theme.cocoa
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}

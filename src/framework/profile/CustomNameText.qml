import QtQuick

// A player's name, always as plain text on one line, in the style of their frame. It shrinks a little to fit
// a width, and past that ends in "…".
Title {
    // Shows the player's own name, and follows every change.
    property bool isMyName: false
    property string name
    property int frameId: 0
    // Owners of the season pass have a style of their own.
    property bool hasPass: false
    // For dark backgrounds, on which a style without an outline would be lost.
    property bool alwaysOutline: false
    readonly property var nameStyle: ui.profile.GetNameStyle(frameId, hasPass)
    readonly property bool outlined: nameStyle.hasOutline || alwaysOutline

    text: (isMyName ? ui.profile.myName : name).replace(/\s+/g, " ").slice(0, 40)
    size: 46
    minimumScale: 0.75
    horizontalAlignment: Text.AlignLeft
    color: outlined && !nameStyle.hasOutline ? "white" : nameStyle.color
    outlineColor: nameStyle.hasOutline ? nameStyle.outlineColor : Theme.ink
    outlineWidth: outlined ? Math.max(3, size * 0.085) : 0
    drop: outlined ? size * 0.07 : 0
}

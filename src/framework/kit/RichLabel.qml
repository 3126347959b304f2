import QtQuick

// Body text with our own <color> and <sprite> tags.
Label {
    property string markup

    text: ui.StyledText(markup, size * 1.2)
    textFormat: Text.StyledText
}

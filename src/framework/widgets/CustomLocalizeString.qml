import QtQuick

// A text from the string table, followed by a value.
Label {
    property string key
    property string addOnValue

    text: ui.Localize(key) + " " + addOnValue
}

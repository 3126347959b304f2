import QtQuick

// One line to type in.
Well {
    id: root

    property alias text: input.text
    property alias placeholder: hint.text
    property alias maximumLength: input.maximumLength
    property alias input: input

    signal edited
    signal accepted

    width: 640
    height: 104
    color: "white"
    border.color: input.activeFocus ? Theme.violet.base : Theme.cream.lip

    TextInput {
        id: input

        anchors.fill: parent
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        clip: true
        font: hint.font
        color: Theme.ink
        selectionColor: Theme.violet.light
        selectByMouse: true
        verticalAlignment: TextInput.AlignVCenter
        onTextEdited: root.edited()
        onAccepted: root.accepted()
    }

    Label {
        id: hint

        anchors.fill: input
        visible: input.displayText === ""
        color: Theme.grey.base
        horizontalAlignment: Text.AlignLeft
    }
}

import QtQuick

// A line to type in with its button at the end. Enter presses the button.
Item {
    id: root

    property alias text: field.text
    property alias placeholder: field.placeholder
    property alias maximumLength: field.maximumLength
    readonly property alias field: field
    readonly property alias button: button
    property real spacing: 16

    signal edited
    signal submitted(string text)

    height: 112

    TextField {
        id: field
        width: button.x - root.spacing
        height: root.height
        onEdited: root.edited()
        onAccepted: root.submitted(text)
    }
    Button {
        id: button
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: height
        height: root.height
        onClicked: root.submitted(field.text)
    }
}

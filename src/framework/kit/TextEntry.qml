import QtQuick

// A line to type in, which takes the keyboard as it opens, over the button that hands it in. Enter hands it in too.
Item {
    id: root

    property alias text: field.text
    property alias placeholder: field.placeholder
    property alias maximumLength: field.maximumLength
    property alias fieldName: field.objectName
    property alias fieldHeight: field.height
    property alias buttonText: button.text
    property alias buttonName: button.objectName
    // Between the line and the button.
    property real spacing: 48

    signal submitted(string text)

    width: 640
    height: button.y + button.height

    TextField {
        id: field
        width: root.width
        onAccepted: root.submitted(text)
        Component.onCompleted: input.forceActiveFocus()
    }
    Button {
        id: button
        anchors.horizontalCenter: parent.horizontalCenter
        y: field.height + root.spacing
        onClicked: root.submitted(field.text)
    }
}

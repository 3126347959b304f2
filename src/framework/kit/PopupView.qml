import QtQuick

// The root of a popup's view: a dimmer, and the children scaled in over it.
Item {
    id: root

    required property var viewModel
    property alias dimColor: dimmer.color
    default property alias content: panel.data

    signal dimmerClicked

    Dimmer {
        id: dimmer

        onClicked: root.dimmerClicked()
    }

    NodeItem {
        id: panel

        anchors.fill: parent
        node: root.viewModel.panel
    }
}

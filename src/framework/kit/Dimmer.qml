import QtQuick

Rectangle {
    id: root

    signal clicked

    anchors.fill: parent
    color: Theme.dimmer

    InputShield {
        onClicked: root.clicked()
    }
}

import QtQuick
import Brivane.Framework

NodeItem {
    property alias buttons: repeater.model

    anchors.bottom: parent.bottom
    width: parent.width
    // The bottom 100 units are left to the banner.
    height: 284

    Rectangle {
        width: parent.width
        height: parent.height + radius
        radius: 72
        color: Theme.night.lip

        InputShield {}
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        spacing: 56

        Repeater {
            id: repeater

            ToolSlot {
                required property var entry

                viewModel: entry
            }
        }
    }
}

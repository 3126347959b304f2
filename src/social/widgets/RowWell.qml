import QtQuick
import Brivane.Framework

// A list sunk into a popup's card. Children go over the list.
Well {
    property alias model: list.model
    property alias delegate: list.delegate
    property alias footer: list.footer
    readonly property alias count: list.count
    readonly property alias contentHeight: list.contentHeight

    anchors.fill: parent
    anchors.margins: 24

    RowList {
        id: list
        anchors.fill: parent
        anchors.margins: 4
        anchors.leftMargin: 20
        anchors.rightMargin: 20
    }
}

import QtQuick
import Brivane.Framework

Rectangle {
    id: root

    required property string title
    required property var places

    signal userClicked(string userId, point position)

    objectName: title
    width: ListView.view.width
    height: 610
    radius: 56
    color: Qt.alpha(Theme.night.lip, 0.55)

    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        text: root.title
        size: 64
        color: Theme.yellow.light
    }
    Podium {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 114
        places: root.places
        onUserClicked: (userId, position) => root.userClicked(userId, position)
    }
}

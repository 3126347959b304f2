import QtQuick

// Stands in for a page of the home screen until the player's level opens it.
Item {
    id: root

    property alias title: heading.text
    property alias picture: picture.name
    property alias pitch: pitch.text
    property alias guide: guide.text

    objectName: "lock"

    Rays {
        anchors.centerIn: column
        anchors.verticalCenterOffset: -70
        size: 900
        opacity: 0.12
    }
    Column {
        id: column
        anchors.centerIn: parent
        width: 900
        spacing: 44

        Title {
            id: heading
            width: parent.width
            size: 116
        }
        Art {
            id: picture
            width: 900
            height: 600
        }
        Label {
            id: pitch
            width: parent.width
            size: 48
            color: "white"
        }
        Card {
            width: parent.width
            height: 170

            Art {
                x: 30
                anchors.verticalCenter: parent.verticalCenter
                name: "art/kit/lock"
                size: 112
            }
            Label {
                id: guide
                anchors.fill: parent
                anchors.leftMargin: 160
                anchors.rightMargin: 40
                size: 48
                fontSizeMode: Text.HorizontalFit
                wrapMode: Text.NoWrap
            }
        }
    }
}

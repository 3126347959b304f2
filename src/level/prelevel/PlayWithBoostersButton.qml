import QtQuick
import Brivane.Framework

// The offer of free start boosters for a video.
Button {
    id: root

    property var icons: []
    property alias remaining: badge.text

    width: 620
    tone: Theme.orange

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -6
        spacing: 6

        Art {
            name: "art/kit/video"
            size: 88
        }

        Title {
            anchors.verticalCenter: parent.verticalCenter
            text: " Free "
            outlineColor: Theme.orange.lip
        }

        Repeater {
            model: root.icons

            Row {
                id: booster

                required property int index
                required property string modelData

                Title {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: booster.index > 0
                    text: "+"
                    size: 40
                    outlineColor: Theme.orange.lip
                }

                Art {
                    name: booster.modelData
                    size: 88
                }
            }
        }
    }

    Badge {
        id: badge

        x: parent.width - width + 22
        y: -22
    }
}

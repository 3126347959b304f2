import QtQuick
import Brivane.Framework

// The tab bar. It shows the pager's own page number, so the two cannot fall out of step.
Rectangle {
    id: root

    required property var scroller

    height: 190
    gradient: Gradient {
        GradientStop { position: 0; color: "#5540CC" }
        GradientStop { position: 1; color: "#3B2AA0" }
    }

    InputShield {}

    Rectangle {
        width: parent.width
        height: 8
        color: "#8B76F5"
    }

    Row {
        Repeater {
            model: ["Shop", "Home", "Collection", "Leaderboard", "Clan"]

            BottomPanelItem {
                required property int index
                required property string modelData

                objectName: "tab" + index
                caption: modelData
                selected: root.scroller.currentPage === index
                width: root.width * (0.18 + 0.1 * raised)
                height: root.height
                onClicked: root.scroller.LerpToPage(index)
            }
        }
    }
}

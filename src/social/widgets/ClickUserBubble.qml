import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    Item {
        x: root.width / 2 + root.viewModel.position.x
        y: root.height / 2 - root.viewModel.position.y

        Rectangle {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: root.viewModel.opensUp ? 66 : -72
            width: 64
            height: 64
            radius: 10
            rotation: 45
            color: root.viewModel.opensUp ? Theme.violet.lip : Theme.violet.light
        }
        Slab {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: root.viewModel.contentShift
            width: buttons.width + 40
            height: 160
            shadow: true

            InputShield {}
            Row {
                id: buttons
                anchors.centerIn: parent
                spacing: 14

                Action {
                    objectName: "profile"
                    text: "Profile"
                    tone: Theme.blue
                    onClicked: root.viewModel.OnClickProfile()
                }
                Action {
                    objectName: "changeLeader"
                    visible: root.viewModel.hasLeaderActions
                    text: "Make Leader"
                    tone: Theme.orange
                    onClicked: root.viewModel.OnClickChangeLeader()
                }
                Action {
                    objectName: "kick"
                    visible: root.viewModel.hasLeaderActions
                    text: "Remove"
                    tone: Theme.red
                    onClicked: root.viewModel.OnClickKick()
                }
            }
        }
    }

    component Action: Button {
        width: 236
        height: 108
        textSize: 40
    }
}

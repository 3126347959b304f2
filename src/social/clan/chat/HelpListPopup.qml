import QtQuick
import Brivane.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        height: 1300
        title: "Free Hearts"
        onCloseClicked: root.viewModel.Hide()

        Art {
            x: 50
            y: 20
            name: "art/clan/help"
            size: 210

            Badge {
                objectName: "count"
                x: 124
                y: 130
                tone: Theme.green
                text: list.count
            }
        }
        Label {
            x: 290
            y: 20
            width: 490
            height: 210
            text: "Your clan mates sent you hearts to play with!"
        }
        RowWell {
            id: list
            anchors.topMargin: 244
            model: root.viewModel.entries
            delegate: RowPlate {
                id: row

                required property int helpId
                required property string name

                objectName: name
                onClicked: root.viewModel.OnClickSendHelp(helpId)

                Art {
                    x: 26
                    y: 24
                    name: "Icons/heart"
                    size: 96
                }
                LineLabel {
                    x: 142
                    width: collect.x - x - 16
                    height: 140
                    text: row.name
                    size: 46
                }
                Button {
                    id: collect
                    objectName: "collect"
                    x: row.width - width - 22
                    y: 20
                    width: 220
                    height: 102
                    text: "Collect"
                    onClicked: row.clicked()
                }
            }

            EmptyNote {
                visible: list.count === 0
                picture: "art/clan/members"
                text: "Ask for more in your clan's chat."
            }
        }
    }
}

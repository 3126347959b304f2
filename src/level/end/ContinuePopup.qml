import QtQuick
import Brivane.Framework

// Children are the picture of what is on offer.
Item {
    id: root

    required property var viewModel
    property string title
    property alias description: description.markup
    default property alias picture: picture.data
    readonly property int videoOffer: viewModel.videoOffer

    PopupView {
        anchors.fill: parent
        viewModel: root.viewModel
        // Lighter at first, so that the player can see what went wrong.
        dimColor: Qt.alpha(Theme.dimmer, root.viewModel.announcing ? 0.35 : Theme.dimmer.a)

        Panel {
            anchors.centerIn: parent
            height: column.height + 280
            title: root.title
            onCloseClicked: root.viewModel.OnClickClose()

            Column {
                id: column

                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                spacing: 28

                Item {
                    id: picture

                    width: 620
                    height: 420

                    Rays {
                        anchors.centerIn: parent
                        size: 420
                    }
                }

                RichLabel {
                    id: description

                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 54
                }

                Button {
                    objectName: "coin"
                    width: 620
                    icon: "Icons/coin"
                    text: root.viewModel.price
                    onClicked: root.viewModel.OnClickCoin()
                }

                VideoButton {
                    objectName: "video"
                    visible: root.videoOffer !== -1
                    text: root.videoOffer === 0 ? "Free" : paysCoins ? "+" + root.videoOffer : ""
                    paysCoins: root.videoOffer > 0
                    onClicked: root.viewModel.OnClickVideo()
                }
            }
        }
    }

    Rectangle {
        objectName: "announcement"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 250
        visible: root.viewModel.announcing
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.night.base, 0.92) }
            GradientStop { position: 1; color: Qt.alpha(Theme.night.lip, 0.92) }
        }

        Repeater {
            model: [0, 1]

            Rectangle {
                required property int modelData

                y: modelData * (parent.height - height)
                width: parent.width
                height: 6
                color: Theme.violet.light
            }
        }

        JellyWord {
            anchors.centerIn: parent
            text: root.title
            size: 140
            tones: [Theme.orange]
            iced: true

            NumberAnimation on progress {
                from: 0
                to: 1
                duration: 600
            }
        }
    }
}

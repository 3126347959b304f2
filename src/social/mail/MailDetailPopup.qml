import QtQuick
import Brivane.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        height: letter.height + 290
        title: root.viewModel.title
        titleMinimumScale: 0.75
        tone: Theme.blue
        onCloseClicked: root.viewModel.Hide()

        Column {
            id: letter
            x: 48
            y: 36
            width: parent.width - 2 * x
            spacing: 28

            Art {
                width: parent.width
                height: 200
                name: root.viewModel.canClaim ? "art/mail/gift" : "art/mail/open"
            }
            // A long letter scrolls: the edge it runs past fades, and a thumb shows how much is left.
            Item {
                width: parent.width
                height: Math.min(words.height, 560)

                Flickable {
                    id: page

                    objectName: "letter"
                    anchors.fill: parent
                    contentHeight: words.height
                    interactive: contentHeight > height
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true

                    Label {
                        id: words
                        width: page.width
                        text: root.viewModel.content
                        color: Theme.ink
                    }
                }
                Repeater {
                    model: [{ "atTop": true, "shown": !page.atYBeginning }, { "atTop": false, "shown": !page.atYEnd }]

                    Rectangle {
                        required property var modelData

                        objectName: modelData.atTop ? "moreAbove" : "moreBelow"
                        visible: page.interactive && modelData.shown
                        y: modelData.atTop ? 0 : parent.height - height
                        width: page.width
                        height: 90
                        // The card's own shade where each edge lies.
                        readonly property color shade: Qt.tint(Theme.cream.light,
                                                               Qt.alpha(Theme.cream.base, modelData.atTop ? 0.3 : 0.9))
                        gradient: Gradient {
                            GradientStop { position: 0; color: Qt.alpha(shade, modelData.atTop ? 1 : 0) }
                            GradientStop { position: 1; color: Qt.alpha(shade, modelData.atTop ? 0 : 1) }
                        }
                    }
                }
                // In the card's margin, beside the letter.
                Rectangle {
                    visible: page.interactive
                    x: parent.width + 14
                    width: 14
                    height: parent.height
                    radius: width / 2
                    color: Qt.alpha(Theme.ink, 0.12)

                    Rectangle {
                        width: parent.width
                        radius: width / 2
                        y: page.visibleArea.yPosition * parent.height
                        height: page.visibleArea.heightRatio * parent.height
                        color: Theme.blue.base
                    }
                }
            }
            Well {
                width: parent.width
                height: 220
                visible: root.viewModel.rewards.length > 0

                Flickable {
                    anchors.centerIn: parent
                    width: Math.min(contentWidth, parent.width - 8)
                    height: prizes.height
                    contentWidth: prizes.width
                    interactive: contentWidth > width
                    clip: interactive

                    RewardRow {
                        id: prizes
                        leftPadding: 20
                        rightPadding: 20
                        rewards: root.viewModel.rewards
                        itemSize: 140
                    }
                }
            }
            Button {
                objectName: "claim"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.viewModel.canClaim
                text: "Claim"
                onClicked: root.viewModel.OnClickClaimReward()
            }
        }
    }
}

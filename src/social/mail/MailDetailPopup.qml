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
            Flickable {
                width: parent.width
                height: Math.min(contentHeight, 600)
                contentHeight: words.height
                interactive: contentHeight > height
                clip: true

                Label {
                    id: words
                    width: parent.width
                    text: root.viewModel.content
                    color: Theme.ink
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

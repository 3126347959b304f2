import QtQuick
import Brivane.Framework

PopupView {
    id: root

    readonly property real rowHeight: 264

    NightBackdrop {}

    MyScrollRect {
        id: ladder

        readonly property real wantedY: Math.max(0, (root.viewModel.centreRow.value + 0.5) * root.rowHeight - height / 2)

        function follow() {
            if (!moving)
                contentY = originY + Math.min(wantedY, Math.max(contentHeight - height, 0));
        }

        function report() {
            root.viewModel.OnScrolled((contentY - originY + height / 2) / root.rowHeight - 0.5);
        }

        objectName: "ladder"
        anchors.top: lanes.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 0
        model: root.viewModel.rows
        onWantedYChanged: follow()
        onContentHeightChanged: follow()
        onContentYChanged: if (moving) report()

        delegate: ItemBP {
            required property var entry

            width: ladder.width
            height: root.rowHeight
            viewModel: entry
            filledRows: root.viewModel.filledRows.value
            reachedLevel: root.viewModel.reachedLevel
        }

        // The bank lies below the last row, so it is built once the ladder nears it, and then kept.
        footer: Loader {
            readonly property bool near: ladder.contentY + 2 * ladder.height > y

            width: ladder.width
            height: 740
            active: false
            onNearChanged: if (near) active = true

            sourceComponent: BPBonusBank {
                width: ladder.width
                bank: root.viewModel.bank
            }
        }
    }

    BannerHeader {
        id: header

        height: 460
        art: "art/seasonpass/banner"
        title: "Season Pass"
        timer: root.viewModel.timeLeft
        onCloseClicked: root.viewModel.Hide()
    }

    Slab {
        id: lanes

        anchors.top: header.bottom
        width: parent.width
        height: 280
        radius: 0
        tone: Theme.tone(Theme.violet.lip, Theme.violet.base, Theme.night.lip)

        FillBarWithRectDelta {
            objectName: "points"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            width: 800
            height: 76
            viewModel: root.viewModel.topFillBar

            Art {
                x: -70
                anchors.verticalCenter: parent.verticalCenter
                name: "art/seasonpass/point"
                size: 116
            }

            Slab {
                objectName: "level"
                x: parent.width - 40
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.viewModel.isBonusLevel
                width: 112
                height: 116
                radius: 38
                lip: 10
                glossy: true
                tone: Theme.orange

                Title {
                    anchors.centerIn: parent
                    text: root.viewModel.shownLevel
                    size: 62
                }
            }

            RewardItem {
                x: parent.width - 36
                y: -18
                visible: root.viewModel.isBonusLevel
                size: 108
                icon: "Icons/coin"
                text: root.viewModel.bank.depositPerLevel
            }
        }

        Lane {
            x: parent.width / 2 - 295 - width / 2
            art: "art/seasonpass/ticket_free"
            text: "Free"
        }

        Lane {
            x: parent.width / 2 + 295 - width / 2
            visible: !root.viewModel.offersPremium
            art: "art/seasonpass/ticket_premium"
            text: "Premium"
        }

        Button {
            objectName: "activate"
            x: parent.width / 2 + 100
            y: 138
            visible: root.viewModel.offersPremium
            width: 390
            height: 116
            tone: Theme.orange
            icon: "art/seasonpass/ticket_premium"
            iconSize: 96
            text: "Activate"
            onClicked: root.viewModel.OpenBuyBP()
        }
    }

    component Lane: Row {
        property alias art: ticket.name
        property alias text: caption.text

        y: 140
        spacing: 16

        Art { id: ticket; size: 110 }
        Title { id: caption; anchors.verticalCenter: parent.verticalCenter; size: 60 }
    }
}

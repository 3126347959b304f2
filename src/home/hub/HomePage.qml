import QtQuick
import Brivane.Framework

// The page with the dessert, the feature buttons, Build and Play.
Item {
    id: root

    required property var viewModel
    property real away

    HomeScenery {
        anchors.fill: parent
        sink: 90 * root.away
    }

    BuildingFeatureController {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.6 - 620 + 90 * root.away
        viewModel: root.viewModel.parts.building
    }

    Item {
        id: menu

        // Both sides take one size, which the fuller one sets.
        readonly property real fit: Math.min(1, height / Math.max(left.implicitHeight, right.implicitHeight, 1))

        anchors.fill: parent
        anchors.margins: 14 - 220 * root.away
        anchors.topMargin: 200
        anchors.bottomMargin: parent.height - actions.y + 24
        visible: root.away < 1
        enabled: !root.viewModel.buttonsAway

        MenuColumn {
            id: left

            transformOrigin: Item.TopLeft
            scale: menu.fit
            buttons: root.viewModel.parts.menu.left
        }

        MenuColumn {
            id: right

            anchors.right: parent.right
            transformOrigin: Item.TopRight
            scale: menu.fit
            buttons: root.viewModel.parts.menu.right
        }

        Button {
            objectName: "testPanel"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.viewModel.hasTestPanel && !root.viewModel.buttonsAway
            width: 220
            height: 90
            tone: Theme.violet
            text: "Test"
            onClicked: root.viewModel.OnClickTestPanel()
        }
    }

    Item {
        id: actions

        x: parent.width / 2
        y: parent.height - 460

        Button {
            id: play

            objectName: "play"
            x: -45 + (root.width / 2 + 60) * root.away
            width: 540
            height: 190
            visible: root.away < 1
            tone: root.viewModel.isHardLevel ? Theme.red : Theme.green
            onClicked: root.viewModel.OnClickPlay()

            Title {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: root.viewModel.isHardLevel ? -33 : -3
                width: parent.width - 60
                text: root.viewModel.levelText
                size: 88
                outlineColor: play.tone.lip
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 108
                visible: root.viewModel.isHardLevel
                spacing: 10

                Art { name: "art/home/flame"; size: 54 }
                Title { text: "HARD"; size: 44; color: Theme.yellow.base; outlineColor: play.tone.lip }
                Art { name: "art/home/flame"; size: 54 }
            }

            Landmark { name: "PlayButton" }
        }

        BuildingFeatureBuildButton {
            x: -width / 2
            visible: !root.viewModel.parts.buildingScreen.inPresentation
            viewModel: root.viewModel.parts.buildButton
        }
    }

    Repeater {
        model: root.viewModel.parts.building.flights

        NodeItem {
            id: flight

            required property var entry

            anchors.centerIn: parent
            node: entry

            JellyIngredient { anchors.centerIn: parent; color: flight.entry.color }
        }
    }

    BuildingFeatureUI {
        width: parent.width
        viewModel: root.viewModel.parts.buildingScreen
    }
}

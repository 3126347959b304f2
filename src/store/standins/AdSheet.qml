import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel
    readonly property bool over: viewModel.secondsLeft === 0

    NightBackdrop {}
    InputShield {}
    Rays {
        anchors.centerIn: television
        size: 860
        opacity: 0.14
    }
    Art {
        id: television

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -260
        name: "art/shop/television"
        size: 700
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: television.bottom
        anchors.topMargin: 50
        spacing: 44

        Title {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Advertisement"
            size: 100
        }
        Label {
            width: 900
            text: !root.viewModel.rewarded ? "A short break, where an advertisement would play."
                : root.over ? "Thanks for watching. Your reward is ready!"
                : "Watch to the end to get your reward."
            size: 48
            color: "white"
        }
        Bar {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !root.over
            width: 640
            height: 90
            tone: Theme.orange
            text: root.viewModel.secondsLeft

            NumberAnimation on value { from: 0; to: 1; duration: root.viewModel.length * 1000 }
        }
        Button {
            objectName: "continue"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.over
            text: "Continue"
            onClicked: root.viewModel.Close()
        }
    }
    CloseButton {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 40
        onClicked: root.viewModel.Close()
    }
}

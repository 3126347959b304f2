import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    Dimmer {
        opacity: root.viewModel.showsContent ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 200 }
        }
    }

    Panel {
        anchors.centerIn: parent
        height: 1130
        visible: root.viewModel.showsContent
        scale: visible ? 1 : 0
        title: root.viewModel.title
        closable: false

        Behavior on scale {
            NumberAnimation { duration: 250; easing.type: Easing.OutBack }
        }

        Column {
            anchors.centerIn: parent
            spacing: 40

            Art {
                name: root.viewModel.picture
                width: 756
                height: 420
            }

            RichLabel {
                width: 756
                height: 180
                markup: root.viewModel.description
                size: 50
            }

            Button {
                objectName: "continue"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Continue"
                onClicked: root.viewModel.OnClickContinue()
            }
        }
    }
}

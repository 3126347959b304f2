import QtQuick
import Brivane.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        width: 940
        height: logos.height + 288
        title: "Choose Logo"
        onCloseClicked: root.viewModel.Hide()

        Grid {
            id: logos
            anchors.centerIn: parent
            columns: 4
            spacing: 16

            Repeater {
                model: root.viewModel.logos

                ZLButton {
                    id: button

                    required property int index
                    required property string modelData

                    objectName: "logo" + index
                    width: 188
                    height: 188
                    onClicked: root.viewModel.OnClickChooseLogo(index)

                    Well { anchors.fill: parent }
                    Art {
                        anchors.centerIn: parent
                        name: button.modelData
                        size: 160
                    }
                }
            }
        }
    }
}

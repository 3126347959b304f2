import QtQuick
import Brivane.Framework

PopupView {
    id: root

    Panel {
        anchors.centerIn: parent
        height: 860
        title: "Settings"
        onCloseClicked: root.viewModel.OnClickBtnClose()

        Column {
            anchors.centerIn: parent
            spacing: 28

            Repeater {
                model: root.viewModel.switches

                ButtonSetting {
                    required property var entry

                    viewModel: entry
                }
            }
        }
    }
}

import QtQuick

Item {
    id: root

    required property var viewModel

    Repeater {
        model: root.viewModel.toasts

        NodeItem {
            id: toast

            required property var entry

            anchors.centerIn: parent
            node: entry

            ToastPlate {
                objectName: "plate"
                anchors.centerIn: parent
                text: toast.entry.text
            }
        }
    }
}

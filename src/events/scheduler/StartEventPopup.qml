import QtQuick
import Brivane.Framework

PopupView {
    id: root

    EventStartPanel {
        popup: root.viewModel
    }
}

import QtQuick
import Brivane.Framework

Item {
    id: root

    required property var viewModel

    height: 190

    ZLButton {
        objectName: "avatar"
        x: 18
        y: 18
        width: 164
        height: 164
        onClicked: root.viewModel.OnClickAvatar()

        PlayerAvatar { objectName: "picture"; isPlayerAva: true; size: parent.width }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 14
        y: 44
        spacing: 18

        PlayerCoinBar { viewModel: root.viewModel.parts.coinBar }
        PlayerHeartBar { viewModel: root.viewModel.parts.heartBar }
    }

    IconButton {
        objectName: "settings"
        x: parent.width - width - 28
        y: 36
        icon: "art/kit/gear"
        onClicked: root.viewModel.OnClickSettings()
    }
}

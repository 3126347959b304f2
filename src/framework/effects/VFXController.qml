import QtQuick

Item {
    id: root

    required property var viewModel

    SpriteLayer {
        anchors.centerIn: parent
        sprites: root.viewModel.sprites
    }
}

import QtQuick

// A player's picture in its frame.
Item {
    id: root

    // Shows the player's own, and follows every change.
    property bool isPlayerAva: false
    property int avatarId: 0
    property int frameId: 0
    property real size: 140
    readonly property int shownAvatarId: isPlayerAva ? ui.profile.myAvatarId : avatarId
    readonly property int shownFrameId: isPlayerAva ? ui.profile.myFrameId : frameId

    width: size
    height: size

    Loader {
        anchors.fill: parent
        active: ui.profile.IsPremiumFrame(root.shownFrameId)
        sourceComponent: AvaFramePassTrigger {}
    }

    Art {
        x: root.width * 0.125
        y: root.width * 0.1125
        name: ui.profile.GetAvaSprite(root.shownAvatarId)
        size: root.width * 0.75
    }

    Art {
        name: ui.profile.GetFrameSprite(root.shownFrameId)
        size: root.width
    }
}

import QtQuick

// The wings behind the premium frame, which fold and spread now and then.
Item {
    id: root

    readonly property int animTime: 2000
    property bool isOpen: ui.profile.Jitter() < 0.5

    function nextRest() { return animTime + 2000 + 1000 * ui.profile.Jitter() }

    Repeater {
        model: 2

        Item {
            required property int index

            anchors.fill: parent
            transform: Scale { origin.x: root.width / 2; xScale: index === 0 ? 1 : -1 }

            Art {
                x: -root.width * 0.19
                y: root.width * 0.3
                name: "art/profile/wing"
                size: root.width * 0.36
                transformOrigin: Item.BottomRight
                rotation: root.isOpen ? 0 : 24

                Behavior on rotation {
                    NumberAnimation { duration: root.animTime; easing.type: Easing.InOutBack }
                }
            }
        }
    }

    // Restarted rather than looped, so that every rest is drawn anew.
    PauseAnimation {
        running: root.visible
        duration: root.nextRest()
        onStarted: root.isOpen = !root.isOpen
        onFinished: {
            duration = root.nextRest()
            start()
        }
    }
}

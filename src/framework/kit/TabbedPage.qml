import QtQuick

// A page of the home screen: a strip of tabs over the chosen tab's view, behind a lock until the player's level
// opens it. Children lie over the tabs' view, level with the strip's top.
Item {
    id: root

    required property bool locked
    property alias title: lock.title
    property alias picture: lock.picture
    property alias pitch: lock.pitch
    property alias guide: lock.guide
    property alias titles: tabs.titles
    property alias current: tabs.current
    property alias tabsShown: tabs.visible
    // The chosen tab's view model; dropped while locked, so that a locked page asks nothing of it.
    property var page
    readonly property alias tabsHeight: tabs.height
    default property alias overlays: body.data

    signal chosen(int index)

    LockedPage {
        id: lock
        anchors.fill: parent
        visible: root.locked
    }
    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: 10
        anchors.leftMargin: (root.width - 1008) / 2
        anchors.rightMargin: anchors.leftMargin
        visible: !root.locked

        TabStrip {
            id: tabs
            width: parent.width
            onChosen: index => root.chosen(index)
        }
        View {
            anchors.fill: parent
            anchors.topMargin: tabs.visible ? tabs.height + 8 : 0
            viewModel: root.locked ? null : root.page
        }
    }
}

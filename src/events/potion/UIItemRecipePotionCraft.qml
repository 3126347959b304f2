import QtQuick

// The slots, centred on this item's position.
Item {
    id: root

    required property var recipe
    required property real spacing
    // How far above the row poured liquid lands.
    property real pourHeight: 0

    Repeater {
        id: slots

        model: root.recipe?.potions

        UIItemPotion {
            required property var entry
            required property int index
            readonly property real centre: (index - (slots.count - 1) / 2) * root.spacing

            x: centre - width / 2
            y: -height / 2
            potion: entry
            pourTarget: Qt.point(-centre, -root.pourHeight)
        }
    }
}

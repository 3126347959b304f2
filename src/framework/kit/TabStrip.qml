import QtQuick

// Tabs side by side in a dark groove. Each is named after its title, or by `names` where given.
Rectangle {
    id: root

    property var titles: []
    property var names: titles
    property int current: 0
    property var tone: Theme.orange

    signal chosen(int index)

    height: 112
    radius: height * 0.4
    color: Qt.alpha(Theme.night.lip, 0.8)

    Row {
        id: row
        anchors.fill: parent
        anchors.margins: 8

        Repeater {
            model: root.titles

            ZLButton {
                id: tab

                required property int index
                required property string modelData
                readonly property bool selected: index === root.current

                objectName: root.names[index]
                width: row.width / root.titles.length
                height: row.height
                onClicked: root.chosen(index)

                Slab {
                    anchors.fill: parent
                    visible: tab.selected
                    tone: root.tone
                    radius: root.radius - 6
                    lip: 8
                    glossy: true
                }
                Title {
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 32)
                    text: tab.modelData
                    size: root.height * 0.42
                    color: tab.selected ? "white" : "#C9BFFF"
                    outlineColor: tab.selected ? root.tone.lip : Theme.night.lip
                }
            }
        }
    }
}

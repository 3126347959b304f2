import QtQuick

Item {
    id: root

    required property var viewModel
    // Where the message goes unless what it shows over has text there; then the first place that is clear of it,
    // and failing all, the one over the least text.
    readonly property var spots: [-240, 600, -600, 820, -820, 0]
    property real spot: spots[0]

    // The views it shows over, from the top down to the first that dims the rest: a bubble over a popup leaves
    // the popup's text in sight.
    function beneath() {
        const views = root.parent ? Array.from(root.parent.children) : [];
        const below = views.filter(view => view.visible && view.z <= 1);
        below.reverse();
        below.sort((a, b) => b.z - a.z);
        const seen = [];
        for (const view of below) {
            seen.push(view);
            if (view.dimColor !== undefined && view.dimColor.a > 0)
                break;
        }
        return seen;
    }

    function place() {
        const margin = 16;
        spot = ui.ClearestSpot(beneath(), root, Qt.size(plate.width + 2 * margin, plate.height + 2 * margin), spots);
    }

    // Its view is built as the first message shows, so the signal of each showing places it, once.
    Connections {
        target: root.viewModel
        function onShown() { root.place(); }
    }

    ToastPlate {
        id: plate

        objectName: "plate"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.spot
        text: root.viewModel.text
        opacity: root.viewModel.group.opacity
    }
}

import QtQuick

Item {
    id: root

    required property var viewModel
    // Where the message goes unless the top popup has text there, then the next of these that is clear of it.
    readonly property var spots: [-240, 600, -600, 820, -820, 0]
    property real spot: spots[0]

    function isText(item) {
        return item.text !== undefined && item.font !== undefined && item.text !== "";
    }

    function textRects(item, rects) {
        if (!item.visible || item.opacity === 0)
            return rects;
        if (isText(item) && item.width > 0 && item.height > 0)
            rects.push(item.mapToItem(root, 0, 0, item.width, item.height));
        for (let i = 0; i < item.children.length; ++i)
            textRects(item.children[i], rects);
        return rects;
    }

    function topPopup() {
        const views = root.parent ? root.parent.children : [];
        let top = null;
        for (let i = 0; i < views.length; ++i)
            if (views[i].visible && views[i].z === 1 && views[i] !== root)
                top = views[i];
        return top;
    }

    function place() {
        const popup = topPopup();
        const rects = popup ? textRects(popup, []) : [];
        const margin = 16;
        const left = (root.width - plate.width) / 2 - margin;
        const right = left + plate.width + 2 * margin;
        for (let i = 0; i < spots.length; ++i) {
            const top = root.height / 2 + spots[i] - plate.height / 2 - margin;
            const bottom = top + plate.height + 2 * margin;
            const covers = r => r.x < right && r.x + r.width > left && r.y < bottom && r.y + r.height > top;
            if (!rects.some(covers)) {
                spot = spots[i];
                return;
            }
        }
        spot = spots[0];
    }

    Component.onCompleted: place()

    Connections {
        target: root.viewModel
        function onChanged() { root.place(); }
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

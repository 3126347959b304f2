import QtQuick

Item {
    id: root

    required property var viewModel
    // Where the message goes unless what it shows over, the top popup or else the page, has text there; then the
    // first place that is clear of it, and failing all, the one over the least text.
    readonly property var spots: [-240, 600, -600, 820, -820, 0]
    property real spot: spots[0]

    function isText(item) {
        return item.text !== undefined && item.font !== undefined && item.text !== "";
    }

    function overlap(a, b) {
        const left = Math.max(a.x, b.x);
        const top = Math.max(a.y, b.y);
        const right = Math.min(a.x + a.width, b.x + b.width);
        const bottom = Math.min(a.y + a.height, b.y + b.height);
        return right > left && bottom > top ? Qt.rect(left, top, right - left, bottom - top) : null;
    }

    // Only what can be seen: a list's rows scrolled out of its clip are not in the way.
    function textRects(item, seen, rects) {
        if (!item.visible || item.opacity === 0)
            return rects;
        const bounds = item.mapToItem(root, 0, 0, item.width, item.height);
        if (isText(item) && item.width > 0 && item.height > 0) {
            const shown = overlap(bounds, seen);
            if (shown)
                rects.push(shown);
        }
        const inner = item.clip ? overlap(bounds, seen) : seen;
        if (!inner)
            return rects;
        for (let i = 0; i < item.children.length; ++i)
            textRects(item.children[i], inner, rects);
        return rects;
    }

    function beneath() {
        const views = root.parent ? root.parent.children : [];
        let popup = null;
        let page = null;
        for (let i = 0; i < views.length; ++i) {
            if (!views[i].visible || views[i] === root)
                continue;
            if (views[i].z === 1)
                popup = views[i];
            else if (views[i].z === 0)
                page = views[i];
        }
        return popup || page;
    }

    function place() {
        const view = beneath();
        const rects = view ? textRects(view, Qt.rect(0, 0, root.width, root.height), []) : [];
        const margin = 16;
        const width = plate.width + 2 * margin;
        const height = plate.height + 2 * margin;
        // The usual spots first, then from the top down, so that a page full of rows still finds its bars.
        const candidates = spots.slice();
        for (let offset = (height - root.height) / 2; offset <= (root.height - height) / 2; offset += 20)
            candidates.push(offset);
        let best = spots[0];
        let least = Infinity;
        for (const candidate of candidates) {
            const area = Qt.rect((root.width - width) / 2, (root.height - height) / 2 + candidate, width, height);
            let covered = 0;
            for (const rect of rects) {
                const common = overlap(rect, area);
                if (common)
                    covered += common.width * common.height;
            }
            if (covered < least) {
                least = covered;
                best = candidate;
            }
            if (covered === 0)
                break;
        }
        spot = best;
    }

    Component.onCompleted: place()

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

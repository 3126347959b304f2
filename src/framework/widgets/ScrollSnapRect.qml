import QtQuick
import Brivane.Native.Framework

// Each child is one page, placed and sized here, and hidden while it is out of view.
SwipeArea {
    id: root

    required property var viewModel
    default property alias pages: strip.children

    interactive: viewModel.swipeEnabled
    onSwipeStarted: viewModel.OnBeginDrag(width)
    onSwiped: distance => viewModel.OnDrag(distance)
    onSwipeEnded: viewModel.OnEndDrag()

    data: Item {
        id: strip

        x: -root.viewModel.position * root.width

        Component.onCompleted: Array.from(children).forEach((page, index) => {
            page.x = Qt.binding(() => index * root.width);
            page.width = Qt.binding(() => root.width);
            page.height = Qt.binding(() => root.height);
            page.visible = Qt.binding(() => Math.abs(root.viewModel.position - index) < 1);
        })
    }
}

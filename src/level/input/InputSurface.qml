import QtQuick

// Hands every press, drag and release on the level screen to the input controller.
MultiPointTouchArea {
    id: root

    required property var input

    function stagePoint(touch: var): point {
        return ui.PositionIn(root, Qt.point(touch.x, touch.y));
    }

    anchors.fill: parent
    onPressed: touches => touches.forEach(touch => input.OnPointerDown(touch.pointId, stagePoint(touch)))
    onUpdated: touches => touches.forEach(touch => input.OnDrag(touch.pointId, stagePoint(touch)))
    onReleased: touches => touches.forEach(touch => input.OnPointerUp(touch.pointId, stagePoint(touch)))
    onCanceled: touches => touches.forEach(touch => input.OnPointerCancel(touch.pointId))
}

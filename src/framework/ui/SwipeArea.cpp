/*
 * Turns left-button drags over this item or its children into swipe signals. Mouse events filtered
 * from a child and those delivered here both run through `Track`, which holds the gesture's state,
 * asks `Decide` whether a drag is a swipe and lets `Finish` close it.
 */
#include "framework/ui/SwipeArea.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace brivane {

SwipeArea::SwipeArea(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    // Without the filter, a child that takes the press would keep the drag to itself.
    setFiltersChildMouseEvents(true);
}

bool SwipeArea::childMouseEventFilter(QQuickItem*, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool isMouse =
        type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
    return isMouse && Track(*static_cast<QMouseEvent*>(event));
}

bool SwipeArea::Track(QMouseEvent& event) {
    if (event.type() == QEvent::MouseButtonPress && event.button() == Qt::LeftButton) {
        // A press that arrives during a swipe ends it first, so that each `swipeStarted` gets its
        // `swipeEnded`.
        Finish();
        gesture_ = Gesture::Undecided;
        pressedAt_ = event.scenePosition();
    } else if (event.type() == QEvent::MouseMove && gesture_ == Gesture::Undecided) {
        Decide(event);
    }
    // Read before `Finish` resets the state, so that the release ending a swipe is still kept from
    // the child.
    const bool isSwipe = gesture_ == Gesture::Swipe;
    if (isSwipe)
        emit swiped(mapFromScene(event.scenePosition()).x() - mapFromScene(pressedAt_).x());
    if (!event.buttons().testFlag(Qt::LeftButton))
        Finish();
    return isSwipe;
}

void SwipeArea::Decide(QMouseEvent& event) {
    const QPointF moved = event.scenePosition() - pressedAt_;
    const qreal across = std::abs(moved.x());
    const qreal down = std::abs(moved.y());
    // An exact diagonal stays undecided until a later move leans one way.
    if (std::max(across, down) <= QGuiApplication::styleHints()->startDragDistance() || across == down)
        return;
    const auto* holder = qobject_cast<QQuickItem*>(event.exclusiveGrabber(event.point(0)));
    if (!isInteractive_ || down > across || (holder && holder->keepMouseGrab())) {
        gesture_ = Gesture::None;
        return;
    }
    event.setExclusiveGrabber(event.point(0), this);
    gesture_ = Gesture::Swipe;
    emit swipeStarted();
}

void SwipeArea::Finish() {
    if (std::exchange(gesture_, Gesture::None) == Gesture::Swipe)
        emit swipeEnded();
}

} // namespace brivane

#pragma once

#include <QQuickItem>

namespace brivane {

/// Takes sideways drags from its children and leaves them every other gesture, so that a list inside can
/// scroll and a button can be pressed.
class SwipeArea : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool interactive MEMBER isInteractive_ NOTIFY interactiveChanged)

public:
    explicit SwipeArea(QQuickItem* parent = nullptr);

signals:
    void interactiveChanged();
    void swipeStarted();
    /// How far right of the press the pointer is.
    void swiped(qreal distance);
    void swipeEnded();

protected:
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { Track(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { Track(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Track(*event); }
    void mouseUngrabEvent() override { Finish(); }

private:
    enum class Gesture { None, Undecided, Swipe };

    /// Returns whether the event belongs to a swipe.
    bool Track(QMouseEvent& event);
    void Decide(QMouseEvent& event);
    void Finish();

    bool isInteractive_ = true;
    Gesture gesture_ = Gesture::None;
    QPointF pressedAt_;
};

} // namespace brivane

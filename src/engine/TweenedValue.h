#pragma once

#include "engine/Tween.h"

#include <QObject>

namespace brivane {

/// A number that QML can bind to and tweens can move, such as the fill of a bar.
class TweenedValue final : public QObject {
    Q_OBJECT
    Q_PROPERTY(float value READ Value NOTIFY changed)

public:
    explicit TweenedValue(float value = 0) : value_(value) {}

    float Value() const { return value_; }
    /// Jumps there, ending any move.
    void Set(float value);
    /// Moves from the present value. It takes over from a move under way, so that a running change can be
    /// given a new end and duration.
    Tween To(float end, double seconds);

signals:
    void changed();

private:
    void Show(float value);

    float value_;
    std::shared_ptr<const void> move_;
};

} // namespace brivane

#pragma once

#include "engine/Node.h"
#include "engine/TweenedValue.h"

namespace brivane {

/// The word that cheers one wave of matches.
class FxCombo final : public Node {
    Q_OBJECT
    /// From 1 for the first wave; the view has a louder word for each.
    Q_PROPERTY(int count MEMBER count_ NOTIFY shown)
    /// From 0 to 1 over its life.
    Q_PROPERTY(QObject* progress READ Progress CONSTANT)
    /// From 1 down to 0 once a newer word of the chain has taken its place.
    Q_PROPERTY(QObject* presence READ Presence CONSTANT)

public:
    static constexpr double kLifeTime = 1;
    static constexpr double kGiveWayTime = 0.15;

    /// Returns its whole life.
    Tween ShowFx(int count, Vec2 position);
    /// Leaves the screen to a newer word. Its life, which the board waits for, stays as long.
    Tween GiveWay() { return presence_.To(0, kGiveWayTime); }
    TweenedValue* Progress() { return &progress_; }
    TweenedValue* Presence() { return &presence_; }

signals:
    void shown();

private:
    int count_ = 0;
    TweenedValue progress_;
    TweenedValue presence_{1};
};

} // namespace brivane

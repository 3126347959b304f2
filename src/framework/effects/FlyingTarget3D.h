#pragma once

#include "engine/Path.h"
#include "framework/effects/FlyingFx.h"

namespace brivane {

/// A coin that waits, tumbles, gathers speed and drops onto its target. Any number can be in the air.
class FlyingTarget3D : public FlyingFx {
public:
    /// Stage units to one unit of the space that these flights were tuned in.
    static constexpr float kUnit = 64;

    using FlyingFx::FlyingFx;

    double LifeTime() const override { return delayBeforeMove + moveDuration + 0.3 * middleScaleDuration; }
    double TotalLifeTime() const override {
        return delayBeforeMove + moveDuration + middleScaleDuration + rotateDuration;
    }
    void Play(Vec2 start, Vec2 target, std::function<void()> attractCallback) override;

    QString art = "Icons/coin";
    float size = 130;
    double delayBeforeMove = 0.5;
    double moveDuration = 1;
    double rotateDuration = 0.5;
    double middleScaleDuration = 0.5;
    double stepCompleteTimeScale = 1.5;
    float middleScaleFactor = 1;
    float endScaleFactor = 0.75;

protected:
    /// By way of `waypoint`, coming down onto the target from above.
    static Path Route(Vec2 start, Vec2 waypoint, Vec2 target);
    Routine Fly(Path path, double delay, std::function<void()> onArrival);
};

/// The piggy bank's coins leave at once and in silence, and swing through the middle of the screen.
class FlyingCoin3DPiggyBank final : public FlyingTarget3D {
public:
    using FlyingTarget3D::FlyingTarget3D;

    void Play(Vec2 start, Vec2 target, std::function<void()> attractCallback) override;
};

} // namespace brivane

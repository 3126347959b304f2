#pragma once

#include "framework/effects/FlyingFx.h"

namespace brivane {

/// Hearts flying to the heart bar. The flight is kept ready, but playing the effect starts nothing.
class FlyingFillHeart final : public FlyingFx {
public:
    using FlyingFx::FlyingFx;

    double LifeTime() const override { return kDelayDuration + kMoveDuration + kDelayOffset * numberOfIcon_; }
    void Setup(int amount) { numberOfIcon_ = amount; }
    void Play(Vec2, Vec2, std::function<void()>) override {}
    /// One heart's flight. The first to arrive counts `setLabel` up.
    void InitTween(Vec2 start, Vec2 target, double delay, std::function<void()> callback);

    std::function<void(const QString&)> setLabel;
    int prevHeart = 0;

private:
    static constexpr double kDelayOffset = 0.15;
    static constexpr double kDelayDuration = 0.4;
    static constexpr double kMoveDuration = 1;

    void UpdateTxtHeart();

    int numberOfIcon_ = 3;
    bool isFirst_ = true;
};

} // namespace brivane

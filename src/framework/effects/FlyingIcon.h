#pragma once

#include "engine/Node.h"
#include "framework/effects/FlyingFx.h"

namespace brivane {

/// A burst of icons that scatter around a point and then fly, one by one, along a curve to the target.
class FlyingIcon : public FlyingFx {
public:
    FlyingIcon(const Uses& uses, QString art) : FlyingFx(uses), art(std::move(art)) {}

    double LifeTime() const override { return PlayTime() + punchDuration; }
    /// While it is playing, this only replaces the callback, which runs at every icon's arrival.
    void Play(Vec2 start, Vec2 target, std::function<void()> attractCallback) override;

    QString art;
    float size = 100;
    int numberOfIcon = 5;
    float radius = 50;
    float rotationAngle = 359;
    Ease moveEase = Ease::InBack;
    float curveStrength = -0.05f;
    float curveNearTarget = 0;
    double appearDuration = 0.3;
    double delayBeforeMove = 0.25;
    double moveDuration = 0.8;
    double delayBetweenIcon = 0.1;
    /// Punched at each arrival, when there is one.
    Node* punchTarget = nullptr;
    float punchStrength = 1;
    double punchDuration = 0.1;

protected:
    virtual void OnAttract();

private:
    double PlayTime() const { return delayBetweenIcon * numberOfIcon + appearDuration + moveDuration; }
    void Launch(Vec2 start, Vec2 target, double delay);

    std::function<void()> attractCallback_;
    TaskHandle playing_;
    TaskHandle punch_;
};

/// Flying coins that count a label up, from the first arrival after each `Setup`.
class FlyingCoin final : public FlyingIcon {
public:
    FlyingCoin(const Uses& uses, std::function<void(const QString&)> setLabel)
        : FlyingIcon(uses, "Icons/coin"), setLabel_(std::move(setLabel)) {}

    void Setup(int from, int to) { count_ = {from, to}; }

private:
    void OnAttract() override;

    std::function<void(const QString&)> setLabel_;
    std::optional<std::pair<int, int>> count_;
};

using FlyingPiggyCoin = FlyingIcon;
using FlyingPiggyCoinBreak = FlyingCoin;

} // namespace brivane

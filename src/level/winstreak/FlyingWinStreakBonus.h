#pragma once

#include "framework/effects/FlyingFx.h"

namespace brivane {

class Node;

/// A streak bonus that is shown in the middle of the stage, bursts, and reaches its counter as trails of
/// light. It runs on real time. No screen plays one yet.
class FlyingWinStreakBonus : public FlyingFx {
public:
    struct Flight {
        Vec2 start;
        Vec2 middle;
        Vec2 target;
        std::function<void()> onArrival;
        /// When the picture has gone and the trails set off.
        std::function<void()> onDisplayCompleted;
    };

    /// By way of the stage's centre.
    void Play(Vec2 start, Vec2 target, std::function<void()> attractCallback) override;
    void Play(Flight flight);

protected:
    static constexpr double kMoveToMiddleDuration = 0.5;
    static constexpr double kDelayInMiddleDuration = 0.2;
    static constexpr double kMoveToTargetDuration = 0.75;
    static constexpr double kFxPerformDuration = 1.5;
    static constexpr double kBaseLifeTime =
        kMoveToMiddleDuration + kDelayInMiddleDuration + kMoveToTargetDuration + kFxPerformDuration;

    FlyingWinStreakBonus(const Uses& uses, QString art) : FlyingFx(uses), art_(std::move(art)) {}

    virtual Tween MoveToMiddle(Node& picture, Vec2 middle) const = 0;
    virtual void SendTrails(Vec2 from, Vec2 target) = 0;
    /// Two trails, which leave `radius` from the burst and bow out to either side by `spread`.
    void SendSideTrails(Vec2 from, Vec2 target, float radius, float spread);
    void SendTrail(Vec2 from, Vec2 control1, Vec2 control2, Vec2 target);

private:
    Routine Fly(Flight flight);

    QString art_;
};

class FlyingWinStreakBonusDice final : public FlyingWinStreakBonus {
public:
    explicit FlyingWinStreakBonusDice(const Uses& uses) : FlyingWinStreakBonus(uses, "art/dice/face_5") {}

    double LifeTime() const override { return kBaseLifeTime; }

private:
    Tween MoveToMiddle(Node& picture, Vec2 middle) const override;
    void SendTrails(Vec2 from, Vec2 target) override { SendSideTrails(from, target, 1, 0.25f); }
};

class FlyingWinStreakBonusTime final : public FlyingWinStreakBonus {
public:
    explicit FlyingWinStreakBonusTime(const Uses& uses) : FlyingWinStreakBonus(uses, "art/kit/clock") {}

    double LifeTime() const override { return kBaseLifeTime + kDelayInMiddleDuration; }

private:
    Tween MoveToMiddle(Node& picture, Vec2 middle) const override;
    void SendTrails(Vec2 from, Vec2 target) override;
};

} // namespace brivane

/*
 * Flies a picture to the middle, shrinks it away there and sends trails of light on to the target.
 * Both Play overloads end in Fly, a coroutine that fixes the order of the steps, while
 * MoveToMiddle and SendTrails let a subclass shape the paths. The routine and the trails run in
 * scope_, on real time.
 */
#include "level/winstreak/FlyingWinStreakBonus.h"

#include "framework/effects/VFXController.h"
#include "level/stage/PropLayer.h"

namespace brivane {

namespace {

constexpr float kUnit = FlyingTarget3D::kUnit;

} // namespace

void FlyingWinStreakBonus::Play(Vec2 start, Vec2 target, std::function<void()> attractCallback) {
    Play({.start = start,
          .middle = {},
          .target = target,
          .onArrival = std::move(attractCallback),
          .onDisplayCompleted = {}});
}

void FlyingWinStreakBonus::Play(Flight flight) {
    // Fly takes the flight by value, so the callbacks live in the coroutine across its waits.
    scope_.Start(Fly(std::move(flight)));
}

void FlyingWinStreakBonus::SendSideTrails(Vec2 from, Vec2 target, float radius, float spread) {
    const Vec2 heading = UnitDirection(from, target) + kUp;
    // A distance of 10 gives a bow of 3, so a spread of 0.25 shifts both control points by 0.75 of
    // kRight to one side.
    const float bow = 0.3f * Distance(from, target);
    for (const Vec2 side : {-kRight, kRight}) {
        const Vec2 start = from + (heading + side * 0.5f) * (radius * kUnit);
        SendTrail(start, start + (heading + side * spread) * bow, target + (side * spread - heading) * bow,
                  target);
    }
}

void FlyingWinStreakBonus::SendTrail(Vec2 from, Vec2 control1, Vec2 control2, Vec2 target) {
    Sprite& trail = uses_.vfx.SpawnSprite("art/boosters/glow", 110, from);
    scope_.Play(trail.MoveAlongBezier(control1, control2, target, kMoveToTargetDuration)
                    .SetEase(Ease::InBack)
                    .SetClock(Clock::Real)
                    .OnComplete([this, &trail] { uses_.vfx.Despawn(trail); }));
}

Routine FlyingWinStreakBonus::Fly(Flight flight) {
    VFXController& vfx = uses_.vfx;
    Sprite& picture = vfx.SpawnSprite(art_, 180, flight.start);
    // The display lasts 0.2 + 0.5 + 0.1 + 0.3 = 1.1 seconds. The trails leave 0.1 later and arrive
    // after 0.75 more, at 1.95, which leaves 1 second of kBaseLifeTime for the last sparkle.
    Tween display;
    display.AppendInterval(kDelayInMiddleDuration)
        .Append(MoveToMiddle(picture, flight.middle))
        .AppendInterval(kDelayInMiddleDuration / 2)
        .Append(picture.ScaleTo(0, 0.3));
    co_await display.SetClock(Clock::Real);
    vfx.Despawn(picture);
    vfx.Sparkle(flight.middle);
    co_await RealSeconds(kDelayInMiddleDuration / 2);

    SendTrails(flight.middle, flight.target);
    if (flight.onDisplayCompleted)
        flight.onDisplayCompleted();
    // As long as the tween in SendTrail, so that onArrival falls when the trails land.
    co_await RealSeconds(kMoveToTargetDuration);
    vfx.Sparkle(flight.target);
    if (flight.onArrival)
        flight.onArrival();
}

Tween FlyingWinStreakBonusDice::MoveToMiddle(Node& picture, Vec2 middle) const {
    const Vec2 swing = (kUp - kRight) * kUnit;
    return picture.MoveAlongBezier(picture.Position() + swing, middle + swing, middle, kMoveToMiddleDuration);
}

Tween FlyingWinStreakBonusTime::MoveToMiddle(Node& picture, Vec2 middle) const {
    return picture.MoveTo(middle, kMoveToMiddleDuration);
}

void FlyingWinStreakBonusTime::SendTrails(Vec2 from, Vec2 target) {
    SendSideTrails(from, target, 0, 0.5f);
    // With its control points on its ends, the middle trail is straight.
    SendTrail(from, from, target, target);
}

} // namespace brivane

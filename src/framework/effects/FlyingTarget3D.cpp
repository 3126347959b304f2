/*
 * Flies single coins along a path of two Bezier curves and reports their arrival. `Play` picks the
 * route and the delay and hands them to `Fly`, a coroutine that sets position, turn and scale once
 * a frame and keeps each flight's progress in its own locals. The piggy bank's variant reuses both
 * with another waypoint and no delay.
 */
#include "framework/effects/FlyingTarget3D.h"

#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "framework/effects/VFXController.h"
#include "framework/sound/SoundController.h"

#include <numbers>

namespace brivane {

void FlyingTarget3D::Play(Vec2 start, Vec2 target, std::function<void()> attractCallback) {
    uses_.sound.PlayCoinDisplaying();
    scope_.Start(Fly(Route(start, start, target), delayBeforeMove, [this, attractCallback] {
        if (attractCallback)
            attractCallback();
        uses_.sound.PlayCoinReceive();
    }));
}

Path FlyingTarget3D::Route(Vec2 start, Vec2 waypoint, Vec2 target) {
    const float distance = Distance(start, target);
    // The heading is `kUnit` long, or zero when start and target coincide, which avoids a division
    // by zero.
    const Vec2 heading = distance > 1e-5f ? (target - start) * (kUnit / distance) : Vec2{};
    const Vec2 up{0, kUnit};
    // With the waypoint at the start, the first curve draws the coin back against its heading and
    // returns it, a wind-up before the second curve sets off forwards.
    return Path::CubicBezier(start, start, waypoint - heading * (waypoint == start ? 1.f : 2.f), waypoint)
        .Then(Path::CubicBezier(waypoint, waypoint + heading, target + (up - heading) * 2, target));
}

// The parameters are taken by value because the coroutine runs on after the call that started it.
Routine FlyingTarget3D::Fly(Path path, double delay, std::function<void()> onArrival) {
    constexpr double kStartSpeed = 0.35;
    VFXController& vfx = uses_.vfx;
    Sprite& coin = vfx.SpawnSprite(art, size, path.At(0));
    const float tilt = uses_.random.Range(-60.f, 60.f);
    coin.SetRotation(tilt);
    coin.SetScale(0);
    // The pop-in never outlasts the wait, since the loop below sets the scale itself from then on.
    scope_.Play(coin.ScaleTo(1, std::min(delay, 0.25)).SetEase(Ease::OutBack));
    if (delay > 0)
        co_await Seconds(delay);

    // The flight runs on a clock of its own, which speeds up.
    for (double time = 0; time < moveDuration;) {
        co_await NextFrame();
        const auto share = [&](double from, double length) {
            return static_cast<float>(std::clamp((time - from) / length, 0.0, 1.0));
        };
        const float ramp = share(0, middleScaleDuration);
        // The clock starts at 0.35 of normal speed and reaches `stepCompleteTimeScale` when `ramp`
        // is 1. With the defaults, a `time` of 0.25 gives a ramp of 0.5 and a rate of 0.35 + 1.15
        // * 0.25 = 0.6375.
        time += uses_.scheduler.DeltaTime() * Lerp(kStartSpeed, stepCompleteTimeScale, ramp * ramp);

        const float turn = share(0, rotateDuration);
        // With the defaults the scale stays at 1 until `time` is 0.5, then falls to 0.75 at the
        // end.
        const float scale = Lerp(Lerp(1.f, middleScaleFactor, ramp), endScaleFactor,
                                 share(middleScaleDuration, moveDuration - middleScaleDuration));
        // `share` is clamped, so a last frame that oversteps `moveDuration` still lands exactly on
        // the target.
        coin.SetPosition(path.At(share(0, moveDuration)));
        coin.SetRotation(tilt * (1 - turn));
        // The cosine takes the width from 1 through -1 and back to 1, which looks like one full
        // spin about the upright axis.
        coin.SetScale({scale * std::cos(turn * 2 * std::numbers::pi_v<float>), scale});
    }
    vfx.Despawn(coin);
    vfx.Sparkle(path.At(1));
    if (onArrival)
        onArrival();
}

void FlyingCoin3DPiggyBank::Play(Vec2 start, Vec2 target, std::function<void()> attractCallback) {
    // Positions are measured from the centre of the stage, so `start / 2` lies halfway to it.
    scope_.Start(Fly(Route(start, start / 2, target), 0, std::move(attractCallback)));
}

} // namespace brivane

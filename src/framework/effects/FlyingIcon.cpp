/*
 * Sends a burst of icons to a target and reports each arrival. `Play` launches them one delay
 * apart, and each gets its own appear, turn and move tweens. The end of the move releases the
 * sprite and calls `OnAttract`, which runs the shared callback and punches the target.
 * `FlyingCoin` extends that hook to start its label count.
 */
#include "framework/effects/FlyingIcon.h"

#include "engine/Random.h"
#include "framework/effects/VFXController.h"
#include "framework/text/Helper.h"

namespace brivane {

void FlyingIcon::Play(Vec2 start, Vec2 target, std::function<void()> attractCallback) {
    // This must stay ahead of the running check, so that a call during a burst still hands the
    // remaining arrivals to the new callback.
    attractCallback_ = std::move(attractCallback);
    if (playing_.IsRunning()) {
        qWarning("You cannot play an effect while it is already playing.");
        return;
    }
    for (int i = 0; i < numberOfIcon; ++i)
        Launch(start, target, i * delayBetweenIcon);
    // With the defaults the burst counts as playing for 0.1 * 5 + 0.3 + 0.8 = 1.6 seconds.
    // Completing the punch then keeps the target from being left halfway through it.
    playing_ = scope_.After(PlayTime(), [this] { punch_.Complete(); });
}

void FlyingIcon::Launch(Vec2 start, Vec2 target, double delay) {
    Sprite& icon = uses_.vfx.SpawnSprite(art, size, start + InsideUnitCircle(uses_.random) * radius);
    icon.SetRotation(uses_.random.Range(0.f, rotationAngle));
    icon.SetScale(0);

    const Vec2 way = target - start;
    // The second term slides the bend along the way and the third pushes it sideways. For a way of
    // {100, 0} the defaults give start + {0, -5}.
    const Vec2 bend = start + way * curveNearTarget + Vec2{-way.y, way.x} * curveStrength;
    scope_.Play(icon.ScaleTo(1, appearDuration).SetEase(Ease::OutBack).SetDelay(delay));
    scope_.Play(icon.RotateTo(0, moveDuration)
                    .SetEase(Ease::Linear)
                    .SetDelay(delay + appearDuration + delayBeforeMove));
    scope_.Play(icon.MoveThrough({start, bend, target}, moveDuration)
                    .SetEase(moveEase)
                    .SetDelay(delay + delayBeforeMove)
                    .OnComplete([this, &icon, target] {
                        uses_.vfx.Despawn(icon);
                        uses_.vfx.Sparkle(target);
                        OnAttract();
                    }));
}

void FlyingIcon::OnAttract() {
    // A copy is called, so a callback that calls `Play` again does not replace the function that
    // is running.
    if (const auto callback = attractCallback_)
        callback();
    // Arrivals during a running punch do not stack another on top.
    if (punchTarget && !punch_.IsRunning())
        punch_ = scope_.Play(punchTarget->PunchScale({punchStrength, punchStrength}, punchDuration, 1));
}

void FlyingCoin::OnAttract() {
    FlyingIcon::OnAttract();
    // Taking the pair empties `count_`, so later arrivals of the burst do not restart the count.
    if (const auto count = std::exchange(count_, {}))
        scope_.Play(Helper::TweenCountNumberText(setLabel_, count->first, count->second, LifeTime(), false));
}

} // namespace brivane

/*
 * Flies a heart to the heart bar and counts the bar's label up on the first arrival. A flight pops
 * the heart in, holds it, then moves it along a curve and shrinks it over the second half of the
 * way.
 */
#include "framework/effects/FlyingFillHeart.h"

#include "framework/config/GameGlobalConfig.h"
#include "framework/effects/VFXController.h"
#include "framework/text/Helper.h"

namespace brivane {

void FlyingFillHeart::InitTween(Vec2 start, Vec2 target, double delay, std::function<void()> callback) {
    Sprite& heart = uses_.vfx.SpawnSprite("Icons/heart", 110, start);
    heart.SetScale(0);
    uses_.vfx.Sparkle(start);

    // The control points make the heart leave upwards and reach the target from its right, in a
    // wider bend the longer the way is.
    const float reach = 0.3f * Distance(start, target);
    scope_.Play(
        Tween()
            .AppendInterval(delay)
            .Append(heart.ScaleTo(1, 0.25))
            .AppendInterval(kDelayDuration)
            .Append(
                heart.MoveAlongBezier(start + Vec2{0, reach}, target + Vec2{reach, 0}, target, kMoveDuration)
                    .SetEase(Ease::Linear))
            .Join(heart.ScaleTo(0.75f, kMoveDuration / 2).SetEase(Ease::Linear).SetDelay(kMoveDuration / 2))
            .OnComplete([this, &heart, target, callback] {
                // The sprite is given back first, so the callback runs with this heart already
                // gone.
                uses_.vfx.Despawn(heart);
                uses_.vfx.Sparkle(target);
                if (callback)
                    callback();
                UpdateTxtHeart();
            }));
}

void FlyingFillHeart::UpdateTxtHeart() {
    constexpr int kFull = GameGlobalConfig::MAX_HEART;
    // The flag is cleared even when there is no label, so a label set after the first arrival is
    // not counted.
    if (!std::exchange(isFirst_, false) || !setLabel)
        return;
    // The clamp keeps the count from passing `kFull`, the one value that turns into "FULL" at the
    // end.
    const int end = numberOfIcon_ == kFull ? kFull : std::clamp(prevHeart + 3, 0, kFull);
    scope_.Play(Helper::TweenCountNumberText(setLabel, prevHeart, end, 0.5, false).OnComplete([this, end] {
        if (end == kFull)
            setLabel("FULL");
    }));
}

} // namespace brivane

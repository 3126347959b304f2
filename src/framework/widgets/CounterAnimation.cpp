/*
 * `Initialize` can freeze the label on an old total, and `RunAnimation` then releases it and
 * counts up. `ShowAmount` stays out of the way in between.
 */
#include "framework/widgets/CounterAnimation.h"

namespace brivane {

void CounterAnimation::ShowAmount() {
    if (!isHolding_ && !count_.IsRunning())
        ShowAtRest(LiveAmount());
}

void CounterAnimation::Initialize(int previousValue, int currentValue, bool firstPlayAnimation) {
    // A count still running would overwrite the held value.
    count_.Stop();
    previousValue_ = previousValue;
    currentValue_ = currentValue;
    isHolding_ = firstPlayAnimation;
    ShowAtRest(previousValue);
}

// Taking the hold flag lets only the first call after a held `Initialize` start the count; further
// calls just punch the label.
void CounterAnimation::RunAnimation() {
    constexpr double kAnimationRuntime = 2;
    constexpr float kPunchStrength = 0.15f;
    constexpr double kPunchDuration = 0.1;

    // It ends on the live amount, since the player can earn or spend while it counts.
    if (std::exchange(isHolding_, false))
        count_ = scope_.Play(Tween::Int(previousValue_, currentValue_, kAnimationRuntime, [this](int amount) {
                                 ShowCounting(amount);
                             }).OnComplete([this] { ShowAtRest(LiveAmount()); }));
    if (!punching_.IsRunning())
        punching_ = scope_.Play(punch_.PunchScale({kPunchStrength, kPunchStrength}, kPunchDuration, 1));
}

} // namespace brivane

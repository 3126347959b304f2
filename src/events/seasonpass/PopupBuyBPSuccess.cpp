/*
 * Plays the reveal that follows a premium purchase. Show shrinks the title and the perks to
 * nothing, then Reveal pops them up in turn and finally lets the player continue.
 */
#include "events/seasonpass/PopupBuyBPSuccess.h"

#include "framework/config/GameGlobalConfig.h"

namespace brivane {

namespace {

constexpr int kPerkCount = 3;
constexpr double kPopTime = 0.3;
constexpr double kPopInterval = 0.15;

} // namespace

PopupBuyBPSuccess::PopupBuyBPSuccess(const ViewServices& view) : ZLBasePopUp(view) {
    for (int perk = 0; perk < kPerkCount; ++perk)
        rewards_.Emplace();
}

void PopupBuyBPSuccess::Show() {
    // Everything is put back first, because an earlier showing leaves the scales at 1 and the flag
    // set.
    Set(canContinue_, false);
    title_.SetScale(0);
    for (Node& reward : rewards_.Entries())
        reward.SetScale(0);
    ZLBasePopUp::Show();
    active_.Start(Reveal());
}

int PopupBuyBPSuccess::MaxHeart() const {
    return GameGlobalConfig::BP_PREMIUM_MAX_HEART;
}

// The pops overlap, each lasting 0.3 s with the next one due after 0.15 s: title at 0, perks at
// 0.15, 0.30 and 0.45, continue at 0.60, while the last perk is still growing.
Routine PopupBuyBPSuccess::Reveal() {
    active_.Play(title_.ScaleTo(1, kPopTime));
    co_await Seconds(kPopInterval);
    for (Node& reward : rewards_.Entries()) {
        active_.Play(reward.ScaleTo(1, kPopTime));
        co_await Seconds(kPopInterval);
    }
    Set(canContinue_, true);
}

} // namespace brivane

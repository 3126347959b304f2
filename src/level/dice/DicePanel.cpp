/*
 * Shows dice points as a counter of whole dice, updated at once, and a bar that sweeps through the
 * remainder.
 */
#include "level/dice/DicePanel.h"

#include "board/BrivaneConstant.h"

namespace brivane {

void DicePanel::SetupDice() {
    scope_.Clear();
    Set(fill_, 0.f);
    Set(dice_, 0);
    Set(showsReward_, false);
}

void DicePanel::UpdateDiceProgress(int from, int to) {
    using BrivaneConstant::MAX_DICE_FILL;
    if (from == to)
        return;
    UpdateDiceCollectedDisplay(to / MAX_DICE_FILL);
    // Stops a sweep still under way, which would otherwise write `fill_` as well.
    scope_.Clear();
    // Going from 0.9 to 1.2 dice, the bar fills up, wraps to 0 and ends at 0.2.
    const auto show = [this](float points) { Set(fill_, std::fmod(points / MAX_DICE_FILL, 1.f)); };
    scope_.Play(Tween::Float(from, to, 0.3, show).SetEase(Ease::Linear));
}

void DicePanel::SetupRewardCoin(int rewardCount) {
    Set(showsReward_, true);
    UpdateDiceRewardDisplay(rewardCount);
}

} // namespace brivane

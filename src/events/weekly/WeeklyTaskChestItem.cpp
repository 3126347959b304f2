/*
 * Presents one chest of the star bar: the controller supplies its state and cost, and a click
 * either claims it or shows its contents.
 */
#include "events/weekly/WeeklyTaskChestItem.h"

#include "events/weekly/WeeklyTaskController.h"
#include "framework/config/Bootstrap.h"
#include "framework/rewards/RewardPopups.h"

namespace brivane {

void WeeklyTaskChestItem::UpdateState() {
    // A cached copy, so it must be refreshed after a claim and on each showing of the popup.
    Set(state_, controller_.ChestState(chestIndex_));
}

void WeeklyTaskChestItem::OnClickChest(QPointF position) {
    if (controller_.TryClaimWeeklyReward(chestIndex_))
        UpdateState();
    else
        rewards_.ShowChestInfo(ToVec2(position), controller_.Config().weeklyRewards[chestIndex_].rewards);
}

int WeeklyTaskChestItem::StarRequired() const {
    return controller_.Config().weeklyRewards[chestIndex_].starRequired;
}

float WeeklyTaskChestItem::Place() const {
    return static_cast<float>(StarRequired()) / static_cast<float>(controller_.HighestRewardRequiredStars());
}

QStringList WeeklyTaskChestItem::Sprites() const {
    const auto& sprites = bootstrap_.GetChestSpritePack(ChestType::Race, ChestId(chestIndex_)).sprites;
    // Claimed takes sprites 0 and 1, any other state 1 and 2.
    const int back = IsClaimed() ? 0 : 1;
    return {sprites.at(back), sprites.at(back + 1)};
}

} // namespace brivane

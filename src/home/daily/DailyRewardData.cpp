/*
 * Builds the reward tiers from the config once, then keeps their two flags in step with the save.
 * The constructor leaves both flags false, so Init must run before they are relied on.
 */
#include "home/daily/DailyRewardData.h"

#include "framework/config/ConfigNode.h"
#include "framework/user/PlayerDataManager.h"

namespace brivane {

DailyRewardData::DailyRewardData(const ConfigNode& config, PlayerDataManager& playerData)
    : playerData_(playerData) {
    // The size before the push is the tier's number, so tiers count 0, 1, 2 in config order under
    // one shared id.
    for (const ConfigNode& rewards : config["RewardMilestones"].Items(2))
        RewardMilestones.push_back({.id = config["id"].Int(),
                                    .tier = static_cast<int>(RewardMilestones.size()),
                                    .Rewards = RewardElement::ListFromConfig(rewards)});
}

void DailyRewardData::Init() {
    // Written before the flags are read, so the first tier needs no video. There must be at least
    // one tier.
    playerData_.SetDailyRewardMilestoneCanOpen(RewardMilestones.front().id, 0, true);
    for (DailyRewardPerTier& milestone : RewardMilestones) {
        milestone.canOpen = playerData_.GetDailyRewardMilestoneCanOpen(milestone.id, milestone.tier);
        milestone.opened = playerData_.GetDailyRewardMilestoneOpened(milestone.id, milestone.tier);
    }
}

void DailyRewardData::ResetReward() {
    for (const DailyRewardPerTier& milestone : RewardMilestones) {
        playerData_.SetDailyRewardMilestoneCanOpen(milestone.id, milestone.tier, false);
        playerData_.SetDailyRewardMilestoneOpened(milestone.id, milestone.tier, false);
    }
    // Opens the first tier again and brings the cleared flags into memory.
    Init();
}

// Counts from the save rather than from `opened`, so the answer holds even before Init.
int DailyRewardData::RewardsNotReceived() const {
    return static_cast<int>(
        std::ranges::count_if(RewardMilestones, [this](const DailyRewardPerTier& milestone) {
            return !playerData_.GetDailyRewardMilestoneOpened(milestone.id, milestone.tier);
        }));
}

} // namespace brivane

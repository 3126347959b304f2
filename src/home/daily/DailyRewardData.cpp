#include "home/daily/DailyRewardData.h"

#include "framework/config/ConfigNode.h"
#include "framework/user/PlayerDataManager.h"

namespace brivane {

DailyRewardData::DailyRewardData(const ConfigNode& config, PlayerDataManager& saved) : saved_(saved) {
    for (const ConfigNode& rewards : config["RewardMilestones"].Items(2))
        RewardMilestones.push_back({.id = config["id"].Int(),
                                    .tier = static_cast<int>(RewardMilestones.size()),
                                    .Rewards = RewardElement::ListFromConfig(rewards)});
}

void DailyRewardData::Init() {
    saved_.SetDailyRewardMilestoneCanOpen(RewardMilestones.front().id, 0, true);
    for (DailyRewardPerTier& milestone : RewardMilestones) {
        milestone.canOpen = saved_.GetDailyRewardMilestoneCanOpen(milestone.id, milestone.tier);
        milestone.opened = saved_.GetDailyRewardMilestoneOpened(milestone.id, milestone.tier);
    }
}

void DailyRewardData::ResetReward() {
    for (const DailyRewardPerTier& milestone : RewardMilestones) {
        saved_.SetDailyRewardMilestoneCanOpen(milestone.id, milestone.tier, false);
        saved_.SetDailyRewardMilestoneOpened(milestone.id, milestone.tier, false);
    }
    Init();
}

int DailyRewardData::RewardsNotReceived() const {
    return static_cast<int>(
        std::ranges::count_if(RewardMilestones, [this](const DailyRewardPerTier& milestone) {
            return !saved_.GetDailyRewardMilestoneOpened(milestone.id, milestone.tier);
        }));
}

} // namespace brivane

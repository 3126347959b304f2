/*
 * Loads both reward tables once and answers from them for the player's present streak. RewardData
 * picks the table, CurrentRewards looks up the streak in it, and GetStreakResourceBonus filters
 * that result. The choice and the streak are read afresh on each call, so a change in either shows
 * at the next one.
 */
#include "level/winstreak/WinStreakController.h"

#include "framework/config/ConfigNode.h"
#include "framework/user/PlayerDataManager.h"
#include "store/remoteconfig/RemoteConfiguration.h"

namespace brivane {

WinStreakController::WinStreakController(const PlayerDataManager& playerData,
                                         const RemoteConfiguration& remoteConfig)
    : playerData_(playerData), remoteConfig_(remoteConfig) {
    const ConfigNode config = ConfigNode::Load("config/win_streak.json");
    startBoosters = WinStreakRewardData::FromConfig(config["startBoosters"]);
    moveAndDice = WinStreakRewardData::FromConfig(config["moveAndDice"]);
}

int WinStreakController::MilestoneOf(int streak) {
    // Going down from the highest marker relies on kMilestones being in ascending order. A streak
    // of 4 fails 5 and stops at 2; a streak of 1 gives 0.
    for (const int milestone : kMilestones | std::views::reverse)
        if (streak >= milestone)
            return milestone;
    return 0;
}

QVariantList WinStreakController::MilestoneList() {
    QVariantList list;
    for (const int milestone : kMilestones)
        list.append(milestone);
    return list;
}

const WinStreakRewardData& WinStreakController::RewardData() const {
    return remoteConfig_.WinStreakRewardType != 0 ? moveAndDice : startBoosters;
}

std::span<const WinStreakRewardElement> WinStreakController::CurrentRewards() const {
    // The span points into a table that this controller owns, so it must not outlive the
    // controller or a change to that table.
    return RewardData().GetRewardElement(playerData_.GetWinStreak());
}

std::vector<ResourceType> WinStreakController::GetStreakResourceBonus() const {
    std::vector<ResourceType> boosters;
    for (const WinStreakRewardElement& element : CurrentRewards())
        if (element.TypeReward >= WinStreakRewardType::START_BOOSTER1)
            boosters.push_back(static_cast<ResourceType>(element.TypeReward));
    return boosters;
}

} // namespace brivane

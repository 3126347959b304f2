/*
 * Reads the tower's milestones from the config and finds the prize of a given floor. The
 * constructor enforces the order and the non-empty prizes that the tower's other classes build on.
 */
#include "events/tower/WinStreakEventConfig.h"

#include "framework/config/ConfigNode.h"

namespace brivane {

namespace {

// Also bounds the popup, which creates one item for every floor up to the top.
constexpr int kMostFloors = 100;

} // namespace

WinStreakEventConfig::WinStreakEventConfig(const ConfigNode& node) : EventConfig(node) {
    int below = 0;
    for (const ConfigNode& item : node["rewardMilestones"].Items(1)) {
        const int floor = item["streakRequired"].Int(1, kMostFloors);
        // Strictly ascending, so a repeated floor is refused too: after 3, another 3 fails 3 > 3.
        item["streakRequired"].Require(floor > below, "must be ascending");
        below = floor;
        rewardMilestones.push_back({floor, RewardData::FromConfig(item["reward"])});
        item["reward"].Require(rewardMilestones.back().reward.Count() > 0, "must not be empty");
    }
}

// Matches the exact floor: with milestones at 3 and 5, floor 4 gets an empty reward.
RewardData WinStreakEventConfig::RewardOfFloor(int floor) const {
    const auto found = std::ranges::find(rewardMilestones, floor, &WinStreakEventRewardData::streakRequired);
    return found == rewardMilestones.end() ? RewardData{} : found->reward;
}

} // namespace brivane

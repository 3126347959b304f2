#pragma once

#include "events/scheduler/EventConfig.h"
#include "framework/resources/RewardData.h"

namespace brivane {

struct WinStreakEventRewardData {
    int streakRequired = 0;
    RewardData reward;
};

struct WinStreakEventConfig : EventConfig {
    explicit WinStreakEventConfig(const ConfigNode& node);

    /// Empty on a plain floor.
    RewardData RewardOfFloor(int floor) const;

    /// Ascending; the last one is the top floor.
    std::vector<WinStreakEventRewardData> rewardMilestones;
};

} // namespace brivane

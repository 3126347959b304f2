#pragma once

#include "framework/resources/RewardData.h"

#include <QString>

namespace brivane {

struct TournamentRewardConfigSO {
    static TournamentRewardConfigSO FromConfig(const ConfigNode& node);

    /// `rank` counts from 1. Empty for a rank that wins nothing.
    RewardData GetRewardTopTournament(int rank) const;
    /// Empty unless `rewardId` is 1, 2 or 3.
    RewardData GetRewardMileData(int rewardId) const;

    RewardData rewardForTop1;
    RewardData rewardForTop2;
    RewardData rewardForTop3;
    RewardData rewardForTop10;
    RewardData rewardForTop20;
    std::array<RewardData, 3> milestoneData;
    /// By claim status.
    std::vector<QString> milestoneSprites;
};

} // namespace brivane

/*
 * Loads the tournament rewards from a config node and looks them up by place or by milestone. Both
 * lookups count from 1 and return a copy, with an empty reward outside their range.
 */
#include "social/leaderboard/TournamentRewardConfigSO.h"

#include "framework/config/ConfigNode.h"

namespace brivane {

TournamentRewardConfigSO TournamentRewardConfigSO::FromConfig(const ConfigNode& node) {
    const auto read = [&](const char* name) { return RewardData::FromConfig(node[name]); };
    return {.rewardForTop1 = read("rewardForTop1"),
            .rewardForTop2 = read("rewardForTop2"),
            .rewardForTop3 = read("rewardForTop3"),
            .rewardForTop10 = read("rewardForTop10"),
            .rewardForTop20 = read("rewardForTop20"),
            .milestoneData = {read("milestone1_Data"), read("milestone2_Data"), read("milestone3_Data")},
            .milestoneSprites = node["milestoneSprites"].Strings(2)};
}

RewardData TournamentRewardConfigSO::GetRewardTopTournament(int rank) const {
    if (rank < 1 || rank > 20)
        return {};
    // Rank 2 takes index 1, the second of the three.
    if (rank <= 3)
        return std::array{rewardForTop1, rewardForTop2, rewardForTop3}[rank - 1];
    // Ranks 4 to 10 share one reward, and 11 to 20 the next.
    return rank <= 10 ? rewardForTop10 : rewardForTop20;
}

RewardData TournamentRewardConfigSO::GetRewardMileData(int rewardId) const {
    return rewardId >= 1 && rewardId <= 3 ? milestoneData[rewardId - 1] : RewardData();
}

} // namespace brivane

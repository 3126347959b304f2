#pragma once

#include "framework/resources/RewardData.h"

namespace brivane {

struct ClanEventConfig {
    static constexpr int kWeeklyMilestoneCount = 3;
    static constexpr int kTournamentMilestoneCount = 8;

    static ClanEventConfig FromConfig(const ConfigNode& node);

    bool enableClanEvent = true;
    bool enableClanTournament = true;
    /// The points here stand in for any that the server does not send.
    std::vector<int> weeklyEventMilestones;
    std::vector<RewardData> weeklyEventMilestoneReward;
    /// By a member's rank in the clan.
    std::vector<ResourceReward> weeklyEventTopReward;
    std::vector<int> tournamentMilestones;
    std::vector<RewardData> tournamentMilestoneReward;
    /// By the clan's rank.
    std::vector<RewardData> tournamentTopReward;
};

} // namespace brivane

/*
 * Plain records for a clan's weekly missions, with the season they belong to, the progress made
 * and the rewards. Numbers and dates have defaults, so a record is usable before it is filled.
 */
#pragma once

#include "framework/config/ResourceType.h"
#include "net/protocol/WireDate.h"

#include <vector>

namespace brivane {

// The protocol fixes the layout of these, though none of its messages carries them.

enum class ClanMissionWeeklyType {
    // Numbered from 0 by position, so a value inserted here shifts those after it.
    MemberCount,
    TotalStar,
    SendHelp,
    CompleteClanEvInterval,
    Top3ClanTournament
};

struct ClanEventInterval {
    int EventId = 0;
    UtcTime ETime = kMinServerDate;
};

struct ClanWeeklySeason {
    int Id = 0;
    UtcTime ETime = kMinServerDate;
};

struct ClanWeeklySeasonResponseData : ClanWeeklySeason {
    std::vector<int> MaxProcessClanWeekly;
};

struct ClanMissionWeeklyData {
    int Process = 0;
    // An int, since the MessagePack reader has no overload for bool.
    int IsClaimed = 0;
};

struct ClanWeeklyProgress {
    int Id = 0;
    int ClanId = 0;
    int WeeklySeasonId = 0;
    std::vector<ClanMissionWeeklyData> MissionData;
    int StarPoint = 0;
};

struct RewardResponseData {
    ResourceType rewardType = ResourceType::COIN;
    int count = 0;
    int rewardId = 0;
};

} // namespace brivane

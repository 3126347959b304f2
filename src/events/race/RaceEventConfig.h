#pragma once

#include "events/scheduler/EventConfig.h"
#include "framework/resources/RewardData.h"

namespace brivane {

inline constexpr int kRaceBots = 4;
inline constexpr int kRaceLanes = kRaceBots + 1;
inline constexpr int kPodiumPlaces = 3;

/// The chances, from 0 to 1, that a bot moves one step.
struct RaceEventBotConfig {
    float playerWinProgressRate = 0;
    float playerLoseProgressRate = 0;
    float timeProgressRate = 0;
};

struct RaceEventConfig : EventConfig {
    explicit RaceEventConfig(const ConfigNode& node);

    int levelsRequired;
    std::chrono::minutes botProgressTime;
    /// Each bot of a match takes a different one.
    std::vector<RaceEventBotConfig> botConfigs;
    /// First place first.
    std::vector<RewardData> topRewards;
};

} // namespace brivane

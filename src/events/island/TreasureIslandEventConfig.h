/*
 * Adds the prize to the settings of a scheduled event, and fixes the stages and players of an
 * island match.
 */
#pragma once

#include "events/scheduler/EventConfig.h"
#include "framework/config/ConfigNode.h"

namespace brivane {

inline constexpr int kIslandStages = 7;
inline constexpr int kIslandPlayers = 100;

struct TreasureIslandEventConfig : EventConfig {
    explicit TreasureIslandEventConfig(const ConfigNode& node)
        : EventConfig(node), rewardCoin(node["rewardCoin"].Int(1)) {}

    /// Shared among the winners.
    int rewardCoin;
};

} // namespace brivane

#pragma once

#include "framework/resources/RewardData.h"

namespace brivane {

struct LuckyWheelRewardData {
    ResourceReward reward;
    int weight = 0;
};

struct LuckyWheelConfig {
    static constexpr int kSectorCount = 8;

    static LuckyWheelConfig FromConfig(const ConfigNode& node);

    float TotalWeight() const;
    /// The index of the reward that a draw from 0 to the total weight falls on.
    int RewardAt(float draw) const;

    std::vector<LuckyWheelRewardData> rewards;
    /// By the number of spins made; the last entry serves from then on.
    std::vector<int> pointsRequired;
    int pointsPerWin = 0;
};

} // namespace brivane

#pragma once

#include "framework/resources/RewardData.h"

namespace brivane {

struct BPConfig {
    static BPConfig FromConfig(const ConfigNode& node);

    int RewardCount() const { return static_cast<int>(freeReward.size()); }

    /// One of each for every pass level, from 0.
    std::vector<RewardData> freeReward;
    std::vector<RewardData> paidReward;
    QString DefaultPriceForBp;
    int daysInSeason = 30;
    int maxDeposit = 5000;
    int depositPerLevel = 200;
    /// Percent of the deposit.
    int bonusPerday = 5;
    int pointsPerWin = 0;
    /// Whether the ladder stays still until the point bar has replayed.
    bool waitForTopBar = false;
};

} // namespace brivane

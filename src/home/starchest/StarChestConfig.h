#pragma once

#include "framework/resources/RewardData.h"

namespace brivane {

class Random;

struct StarChestItemRate {
    int numberOfItems = 0;
    int weight = 0;
};

struct StarChestConfig {
    static StarChestConfig FromConfig(const ConfigNode& node);

    RewardData DrawRewards(Random& random) const;

    /// By the number of chests opened; the last holds for all later ones.
    std::vector<int> pointsRequired;
    int minCoinReward = 100;
    int maxCoinReward = 500;
    std::vector<ResourceType> availableItemRewards;
    std::vector<StarChestItemRate> numberOfItemsRates;
};

} // namespace brivane

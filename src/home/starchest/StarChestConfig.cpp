/*
 * Reads the star chest's settings from a config node and draws a chest's contents from them: one
 * coin amount, then as many single items as a weighted roll grants.
 */
#include "home/starchest/StarChestConfig.h"

#include "framework/config/ConfigNode.h"
#include "framework/utils/ListUtils.h"

namespace brivane {

namespace {

// Lays the weights end to end and finds the stretch that the roll lands in. With weights 70 and
// 30, a roll of 80 misses the first, becomes 10 and picks the second.
int DrawItemCount(const std::vector<StarChestItemRate>& rates, Random& random) {
    float total = 0;
    for (const StarChestItemRate& rate : rates)
        total += static_cast<float>(rate.weight);

    float roll = random.Range(0.f, total);
    for (const StarChestItemRate& rate : rates) {
        if (roll <= static_cast<float>(rate.weight))
            return rate.numberOfItems;
        roll -= static_cast<float>(rate.weight);
    }
    return 0;
}

} // namespace

StarChestConfig StarChestConfig::FromConfig(const ConfigNode& node) {
    StarChestConfig config;
    config.pointsRequired = node["pointsRequired"].Ints(1, 1);
    config.minCoinReward = node["minCoinReward"].Int(0);
    // Uses the minimum, so that has to be read first.
    config.maxCoinReward = node["maxCoinReward"].Int(config.minCoinReward);
    config.availableItemRewards = node["availableItemRewards"].List(&ConfigNode::Enum<ResourceType>, 1);
    for (const ConfigNode& rate : node["numberOfItemsRates"].Items(1))
        config.numberOfItemsRates.push_back({rate["numberOfItems"].Int(0), rate["weight"].Int(0)});
    return config;
}

RewardData StarChestConfig::DrawRewards(Random& random) const {
    std::vector<ResourceReward> rewards;
    rewards.emplace_back(ResourceType::COIN, random.Range(minCoinReward, maxCoinReward + 1));
    // The count is rolled once, as the loop starts. Picking does not use up the list, so a chest
    // can hold the same item twice.
    for (int left = DrawItemCount(numberOfItemsRates, random); left > 0; --left)
        rewards.emplace_back(ListUtils::GetRandomItem(availableItemRewards, random), 1);
    return rewards;
}

} // namespace brivane

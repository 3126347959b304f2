/*
 * Reads the potion event's settings and rejects stages that could not be played or rewards that
 * could not be paid out.
 */
#include "events/potion/PotionCraftEventConfig.h"

#include "framework/config/ConfigNode.h"

namespace brivane {

namespace {

PotionColorAsset ReadColor(const ConfigNode& node) {
    const QColor color(node["color"].String());
    node["color"].Require(color.isValid(), "is not a colour");
    return {color, node["icon"].String()};
}

} // namespace

PotionCraftEventConfig::PotionCraftEventConfig(const ConfigNode& node)
    : EventConfig(node),
      pointsPerWin(node["pointsPerWin"].Int(1)),
      potionColorAssets(node["potionColorAssets"].List(ReadColor, 1)),
      finalReward(RewardData::FromConfig(node["finalReward"])) {
    // An empty list marks the first stage, which has the tighter limit. With 6 colours configured,
    // the first stage may use min(5, 6) = 5 and later ones min(7, 6) = 6.
    for (const ConfigNode& item : node["stages"].Items(1)) {
        // The opening's points must pay for the tutorial's recipe.
        const int mostColors = std::min<int>(stages.empty() ? kOpeningPotionPoints : kMostPotionColors,
                                             std::ssize(potionColorAssets));
        const ResourceReward reward = ResourceReward::FromConfig(item["stageReward"]);
        // Stage rewards are paid by quantity, type and id alone, so an infinite reward would lose
        // its meaning.
        item["stageReward"].Require(reward.rewardId == kNoArchetype && !reward.isInfinite,
                                    "must be a plain amount with a rewardId of -1");
        stages.push_back({item["numOfColors"].Int(1, mostColors), reward});
    }
}

} // namespace brivane

/*
 * Reads the desserts, their layers and their chests from the config into plain structs.
 */
#include "home/building/BuildingFeatureConfig.h"

#include "framework/config/ConfigNode.h"

namespace brivane {

namespace {

/// Building chests add to the stock directly, which would never turn these into minutes.
std::vector<RewardElement> ReadChest(const ConfigNode& node) {
    auto rewards = RewardElement::ListFromConfig(node);
    // This relies on the order of the enum: INFI_HEART and whatever follows it are refused, so a
    // new countable type must stand before it to be usable in a chest.
    for (const RewardElement& reward : rewards)
        node.Require(reward.RewardType < ResourceType::INFI_HEART,
                     "must hold only things that can be counted");
    return rewards;
}

Element ReadElement(const ConfigNode& node) {
    // In the order x, y, width, height, in canvas units.
    const std::vector<int> rect = node["rect"].Ints(4);
    return {node["name"].String(), node["cost"].Int(1), node["art"].String(),
            QRect(rect[0], rect[1], rect[2], rect[3]), node.IntOr("z", 0)};
}

BuildingFeatureEntityIngredientData ReadEntity(const ConfigNode& node) {
    return {node["entityName"].String(), node["elementList"].List(ReadElement, 1),
            ReadChest(node["rewardList"]), node["avatarResourceType"].Enum<ResourceType>()};
}

} // namespace

BuildingFeatureConfig BuildingFeatureConfig::FromConfig(const ConfigNode& node) {
    BuildingFeatureConfig config;
    config.entities = node["entities"].List(ReadEntity, 1);
    // Needs the entities read first. The division drops the remainder: ten entities give 10 / 4 =
    // 2, and the two left over add no gift.
    config.bonusGifts = node["bonusGifts"].List(ReadChest, config.entities.size() / kEntitiesPerGift);
    return config;
}

} // namespace brivane

/*
 * Reads rewards from config, one entry for each array element; without the optional keys, an entry
 * has id 0 and is not unlimited.
 */
#include "framework/resources/RewardData.h"

#include "framework/config/ConfigNode.h"

namespace brivane {

ResourceReward ResourceReward::FromConfig(const ConfigNode& node) {
    return {node["rewardType"].Enum<ResourceType>(), node["quantity"].Int(0), node.IntOr("rewardId", 0),
            node.BoolOr("isInfinite", false)};
}

RewardData RewardData::FromConfig(const ConfigNode& node) {
    return node.List(ResourceReward::FromConfig);
}

} // namespace brivane

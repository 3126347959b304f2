#pragma once

#include "framework/resources/RewardData.h"

namespace brivane {

/// One configured reward of the daily ladder or of home building.
struct RewardElement {
    static std::vector<RewardElement> ListFromConfig(const ConfigNode& node);

    ResourceType RewardType = ResourceType::COIN;
    int Amount = 0;
};

RewardData ToRewardData(const std::vector<RewardElement>& elements);

} // namespace brivane

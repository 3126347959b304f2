/*
 * Turns reward lists from the config into elements, and elements into the RewardData that the
 * reward popups take. Both keep order and duplicates: two entries of one type stay two, not
 * summed.
 */
#include "home/RewardElement.h"

#include "framework/config/ConfigNode.h"

namespace brivane {

std::vector<RewardElement> RewardElement::ListFromConfig(const ConfigNode& node) {
    std::vector<RewardElement> elements;
    for (const ConfigNode& item : node.Items(1))
        elements.push_back({item["RewardType"].Enum<ResourceType>(), item["Amount"].Int(1)});
    return elements;
}

RewardData ToRewardData(const std::vector<RewardElement>& elements) {
    std::vector<ResourceReward> rewards;
    for (const RewardElement& element : elements)
        rewards.emplace_back(element.RewardType, element.Amount);
    return rewards;
}

} // namespace brivane

/*
 * Reads the capacities first, because their number, taken before they are moved away, is what both
 * string lists are read against.
 */
#include "events/piggybank/PiggyBankConfigSO.h"

#include "framework/config/ConfigNode.h"

namespace brivane {

PiggyBankConfigSO PiggyBankConfigSO::FromConfig(const ConfigNode& node) {
    std::vector<int> capacities = node["coinMilestones"].Ints(1, 1);
    const std::size_t tiers = capacities.size();
    return {std::move(capacities), node["packageIds"].Strings(tiers), node["defaultPrices"].Strings(tiers)};
}

} // namespace brivane

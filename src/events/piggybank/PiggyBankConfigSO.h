#pragma once

#include <QString>

#include <vector>

namespace brivane {

class ConfigNode;

/// Each list has an entry for every tier.
struct PiggyBankConfigSO {
    static PiggyBankConfigSO FromConfig(const ConfigNode& node);

    /// The capacities.
    std::vector<int> coinMilestones;
    std::vector<QString> packageIds;
    std::vector<QString> defaultPrices;
};

} // namespace brivane

/*
 * Holds the coin prices of continues and resources, with a lookup for each.
 */
#pragma once

#include "framework/config/ResourceType.h"

#include <vector>

namespace brivane {

class ConfigNode;

struct PriceBoosterCfg {
    ResourceType type = ResourceType::HEART;
    int coin = 0;
};

struct PriceGameplayData {
    static PriceGameplayData FromConfig(const ConfigNode& node);

    /// The last price holds for every later continue.
    int GetPriceContinue(int count) const;
    // An unlisted type costs 800 here; use `FindPrice` to tell it from a listed one.
    int GetCoinNeed(ResourceType type) const { return FindPrice(type).value_or(800); }
    std::optional<int> FindPrice(ResourceType type) const;

    // These defaults serve a default-constructed object; `FromConfig` replaces them with the list
    // it reads.
    std::vector<int> CoinBuyContinue{100, 200};
    std::vector<PriceBoosterCfg> ResourcePrices;
};

} // namespace brivane

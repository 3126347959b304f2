/*
 * Reads continue and resource prices from a config node and answers lookups against them.
 */
#include "framework/config/PriceGameplayData.h"

#include "framework/config/ConfigNode.h"

#include <algorithm>

namespace brivane {

PriceGameplayData PriceGameplayData::FromConfig(const ConfigNode& node) {
    const auto readPrice = [](const ConfigNode& entry) {
        return PriceBoosterCfg{entry["type"].Enum<ResourceType>(), entry["coin"].Int(1)};
    };
    return {node["CoinBuyContinue"].Ints(0, 1), node["ResourcePrices"].List(readPrice)};
}

int PriceGameplayData::GetPriceContinue(int count) const {
    // The cast comes before the subtraction because `size()` is unsigned; an empty list then gives
    // -1 and a price of 0.
    const int last = static_cast<int>(CoinBuyContinue.size()) - 1;
    // With prices {100, 200}, a count of 5 is clamped to index 1 and costs 200; a negative count
    // takes the first price.
    return last < 0 ? 0 : CoinBuyContinue[std::clamp(count, 0, last)];
}

std::optional<int> PriceGameplayData::FindPrice(ResourceType type) const {
    // If a type is listed twice, the first entry wins.
    const auto entry = std::ranges::find(ResourcePrices, type, &PriceBoosterCfg::type);
    return entry == ResourcePrices.end() ? std::nullopt : std::optional(entry->coin);
}

} // namespace brivane

/*
 * Reads the treasure chain from a config node and looks up the price of a paid bundle type.
 */
#include "events/endless/EndlessTreasureConfig.h"

#include "framework/config/ConfigNode.h"

namespace brivane {

namespace {

/// A period counts from midnight, so a shorter one could be over before it opens.
constexpr int kShortestPeriodHours = 24;

EndlessTreasurePaidBundleInfo ReadPrice(const ConfigNode& node) {
    return {node["bundleType"].Enum<EndlessTreasureBundleType>(), node["packageId"].String(),
            node["defaultPrice"].String()};
}

} // namespace

EndlessTreasureConfig EndlessTreasureConfig::FromConfig(const ConfigNode& node) {
    EndlessTreasureConfig config;
    config.duration = std::chrono::hours{node["duration"].Int(kShortestPeriodHours)};
    config.cooldown = std::chrono::hours{node["cooldown"].Int(0)};
    // Prices are read before the links, because the check on each link searches this list.
    config.paidBundlesInfo = node["paidBundlesInfo"].List(ReadPrice);
    for (const ConfigNode& link : node["bundles"].Items(1)) {
        const auto type = link["bundleType"].Enum<EndlessTreasureBundleType>();
        // A SMALL link with no price gets the empty record, whose type is FREE, so the check
        // fails. A FREE link matches that same record and needs no price.
        link["bundleType"].Require(config.GetPaidBundleInfo(type).bundleType == type, "has no price");
        config.bundles.push_back({type, RewardData::FromConfig(link["rewards"])});
    }
    return config;
}

EndlessTreasurePaidBundleInfo EndlessTreasureConfig::GetPaidBundleInfo(EndlessTreasureBundleType type) const {
    // With two records for one type, the first is used.
    const auto info = std::ranges::find(paidBundlesInfo, type, &EndlessTreasurePaidBundleInfo::bundleType);
    return info == paidBundlesInfo.end() ? EndlessTreasurePaidBundleInfo{} : *info;
}

} // namespace brivane

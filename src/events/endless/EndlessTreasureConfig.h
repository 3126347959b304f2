/*
 * Holds the settings of the treasure chain: how long it runs, how long it rests, what each link
 * gives and what the paid types cost.
 */
#pragma once

#include "framework/resources/RewardData.h"

#include <chrono>

namespace brivane {

enum class EndlessTreasureBundleType { FREE, SMALL, MEDIUM, BIG };

struct EndlessTreasureBundleConfig {
    EndlessTreasureBundleType bundleType = EndlessTreasureBundleType::FREE;
    RewardData rewards;
};

struct EndlessTreasurePaidBundleInfo {
    // FREE by default, which FromConfig relies on: an empty record must not match a paid type.
    EndlessTreasureBundleType bundleType = EndlessTreasureBundleType::FREE;
    QString packageId;
    QString defaultPrice;
};

struct EndlessTreasureConfig {
    static EndlessTreasureConfig FromConfig(const ConfigNode& node);

    /// An empty record for a type that has no price.
    EndlessTreasurePaidBundleInfo GetPaidBundleInfo(EndlessTreasureBundleType type) const;

    std::chrono::hours duration{};
    std::chrono::hours cooldown{};
    std::vector<EndlessTreasurePaidBundleInfo> paidBundlesInfo;
    /// The chain, in order.
    std::vector<EndlessTreasureBundleConfig> bundles;
};

} // namespace brivane

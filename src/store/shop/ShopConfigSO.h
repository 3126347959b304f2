#pragma once

#include "store/shop/ShopBundleConfig.h"

namespace brivane {

class ConfigNode;

/// Everything the shop sells. Normal bundles are numbered from 0 and coin bundles from 100; the starter is
/// 200, and the two no-ads offers bring numbers of their own.
struct ShopConfigSO {
    static constexpr int kFirstCoinBundleId = 100;
    static constexpr int kStarterBundleId = 200;

    static ShopConfigSO FromConfig(const ConfigNode& node);

    const NormalBundleConfig* FindNormalBundle(int bundleId) const;

    std::vector<NormalBundleConfig> normalBundles;
    std::vector<CoinBundleConfig> coinBundles;
    StarterBundleConfig starterBundle;
    /// By bundle id.
    std::vector<int> featuredNormalBundles;
    SpecialAdsBundleConfig specialAdsBundle;
    NoAdsBundleConfig noAdsBundle;
};

} // namespace brivane

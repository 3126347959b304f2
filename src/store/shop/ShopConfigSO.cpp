/*
 * Reads the shop's catalogue from a config node and checks it on the way. ReadBundle fills in what
 * all bundles share, the readers built on it add the fields of their kind, and FromConfig puts the
 * parts together. Ids are given out by position for normal and coin bundles, fixed for the
 * starter, and read from the config for the no-ads offers.
 */
#include "store/shop/ShopConfigSO.h"

#include "framework/art/ArtProvider.h"
#include "framework/config/ConfigNode.h"
#include "platform/billing/IBilling.h"

namespace brivane {

namespace {

template <class Bundle>
Bundle ReadBundle(const ConfigNode& node) {
    Bundle bundle;
    bundle.packageId = node["packageId"].String();
    bundle.bundleName = node["bundleName"].String();
    bundle.sprite = node["sprite"].String();
    node["sprite"].Require(ArtProvider::Exists(bundle.sprite), "names no picture");
    bundle.defaultPrice = node["defaultPrice"].String();
    // Price() parses the same text again at each call and would give 0 for one that fails here.
    node["defaultPrice"].Require(ParsePrice(bundle.defaultPrice).has_value(),
                                 "must be a price such as $4.99");
    bundle.coinAmount = node.Has("coinAmount") ? node["coinAmount"].Int(0) : 0;
    bundle.priorityCoin = node.IntOr("priorityCoin", bundle.priorityCoin);
    bundle.priorityHeart = node.IntOr("priorityHeart", bundle.priorityHeart);
    bundle.priorityBooster = node.IntOr("priorityBooster", bundle.priorityBooster);
    // The starter and the two no-ads offers take this branch; normal and coin bundles have no
    // `rewards` field, so it is not compiled for them.
    if constexpr (std::derived_from<Bundle, OfferBundleConfig>)
        bundle.rewards = node["rewards"].List(ResourceReward::FromConfig, 1);
    return bundle;
}

NormalBundleConfig ReadNormalBundle(const ConfigNode& node) {
    auto bundle = ReadBundle<NormalBundleConfig>(node);
    bundle.toolAmount = node["toolAmount"].Int(0);
    bundle.infiniteBoosterDuration = node["infiniteBoosterDuration"].Int(0);
    bundle.infiniteHeartDuration = node["infiniteHeartDuration"].Int(0);
    return bundle;
}

StarterBundleConfig ReadStarterBundle(const ConfigNode& node) {
    auto bundle = ReadBundle<StarterBundleConfig>(node);
    bundle.bundleId = ShopConfigSO::kStarterBundleId;
    bundle.unlockLevel = node["unlockLevel"].Int(1);
    return bundle;
}

template <class Bundle>
Bundle ReadNoAdsOffer(const ConfigNode& node) {
    auto bundle = ReadBundle<Bundle>(node);
    // Numbers from 201 up stay clear of the normal, coin and starter ids.
    bundle.bundleId = node["bundleId"].Int(ShopConfigSO::kStarterBundleId + 1);
    return bundle;
}

template <class Read>
auto ReadNumbered(const ConfigNode& node, Read read, int firstId) {
    auto bundles = node.List(read, 1);
    // With 100 entries the normal ids end at 99 and the coin ids at 199, just below the next
    // range; one more would collide with it.
    node.Require(bundles.size() <= 100, "must have at most 100 entries");
    for (ShopBundleConfig& bundle : bundles)
        bundle.bundleId = firstId++;
    return bundles;
}

} // namespace

ShopConfigSO ShopConfigSO::FromConfig(const ConfigNode& node) {
    ShopConfigSO config{
        .normalBundles = ReadNumbered(node["normalBundles"], ReadNormalBundle, 0),
        .coinBundles = ReadNumbered(node["coinBundles"], ReadBundle<CoinBundleConfig>, kFirstCoinBundleId),
        .starterBundle = ReadStarterBundle(node["starterBundle"]),
        .featuredNormalBundles = node["featuredNormalBundles"].Ints(),
        .specialAdsBundle = ReadNoAdsOffer<SpecialAdsBundleConfig>(node["specialAdsBundle"]),
        .noAdsBundle = ReadNoAdsOffer<NoAdsBundleConfig>(node["noAdsBundle"])};
    // Both numbers come from the config, so nothing but this comparison keeps them apart.
    node["noAdsBundle"]["bundleId"].Require(config.noAdsBundle.bundleId != config.specialAdsBundle.bundleId,
                                            "is taken by the special offer");
    return config;
}

// Gives null for coin bundles and offers too, which is how the banner tells an offer from a normal
// bundle. The pointer leads into `normalBundles` and holds only while that vector is unchanged.
const NormalBundleConfig* ShopConfigSO::FindNormalBundle(int bundleId) const {
    const auto bundle = std::ranges::find(normalBundles, bundleId, &NormalBundleConfig::bundleId);
    return bundle == normalBundles.end() ? nullptr : &*bundle;
}

} // namespace brivane

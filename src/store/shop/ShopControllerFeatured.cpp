// The half of ShopController that chooses what to feature.

#include "framework/resources/GameResourceManager.h"
#include "framework/user/UserController.h"
#include "store/shop/ShopController.h"

namespace brivane {

namespace {

/// Of the featured normal bundles, and again of the others.
constexpr int kBundlesAllowedEachType = 2;
/// Up to here nobody has any tools, so their lack means nothing.
constexpr int kLastLevelWithoutTools = 2;

// Calculate gives negative room for a very low container, -1 bundles at a height of 0, and
// `std::views::take` must not get a negative count.
auto Take(int count) {
    return std::views::take(std::max(count, 0));
}

} // namespace

// Offers come first, then normal bundles, cut to the room, then coin packs. At the default height
// of 1560 there is room for 2 bundles and 2 coin packs, so two offers for sale leave no place for
// a normal bundle.
std::vector<int> ShopController::GetFeaturedBundleIds() const {
    const auto room = calculatePacksCanDisplay.Calculate();
    std::vector<int> ids;
    for (const ShopBundleConfig* offer : OffersForSale())
        ids.push_back(offer->bundleId);

    const auto addNormalBundles = [&](auto&& candidates) {
        int added = 0;
        // Ids already listed are passed over without using up the allowance. With normal ids 0 to
        // 5, featured 2 and 0, and no offers, the second pass adds 1 and 3.
        for (const int id : candidates)
            if (added < kBundlesAllowedEachType && CheckNormalBundle(id) && !std::ranges::count(ids, id)) {
                ids.push_back(id);
                ++added;
            }
    };
    addNormalBundles(shopConfig_.featuredNormalBundles);
    addNormalBundles(shopConfig_.normalBundles | std::views::transform(&NormalBundleConfig::bundleId));
    // The clamp lets this only shorten the list; growing it would add zeros, and 0 is the id of a
    // real bundle.
    ids.resize(std::clamp(room.bundles, 0, static_cast<int>(ids.size())));

    for (const CoinBundleConfig& coins : shopConfig_.coinBundles | Take(room.coinPacks))
        ids.push_back(coins.bundleId);
    return ids;
}

std::vector<int> ShopController::GetFeaturedBundleIdsByPriority() const {
    const PrioritizeShop shortage = FindShortage();
    if (shortage == PrioritizeShop::Default)
        return GetFeaturedBundleIds();

    const auto room = calculatePacksCanDisplay.Calculate();
    const Bundles ranked = RankedFor(shortage);
    std::vector<int> ids;
    for (const ShopBundleConfig* bundle : ranked | Take(room.bundles))
        ids.push_back(bundle->bundleId);

    const std::vector<CoinBundleConfig>& coins = shopConfig_.coinBundles;
    if (room.coinPacks >= 1)
        ids.push_back(coins.front().bundleId);
    if (room.coinPacks >= 2 && coins.size() >= 2) {
        // The second is priced like the best bundle, which makes the two easy to compare.
        const auto distance = [price = ranked.front()->Price()](const CoinBundleConfig& bundle) {
            return std::llround(std::abs(bundle.Price() - price) * 100);
        };
        // The search skips the first coin pack, which is already listed. Distances are whole
        // cents: next to $4.99, packs at $1.99 and $9.99 lie 300 and 500 away, so $1.99 wins. On a
        // tie the earlier pack is taken.
        ids.push_back(std::ranges::min_element(coins.begin() + 1, coins.end(), {}, distance)->bundleId);
    }
    return ids;
}

std::vector<int>
ShopController::GetFeaturedBundleIdsByPriorityForBanner(PrioritizeShop prioritizeShop) const {
    const Bundles ranked = RankedFor(prioritizeShop);
    // An offer that ranks first keeps the banner until it is bought.
    const int rotation =
        CheckNormalBundle(ranked.front()->bundleId) ? uses_.resources.CountNormalBundlePurchased : 0;
    // The rotation stops at the last bundle and does not wrap: with 3 ranked and 5 bought, index 2
    // is shown.
    return {ranked[std::min<std::size_t>(rotation, ranked.size() - 1)]->bundleId};
}

PrioritizeShop ShopController::FindShortage() const {
    const GameResourceManager& resources = uses_.resources;
    const auto hasRunOut = [&](ResourceType type) {
        // An unlimited spell counts as having the item, even at a quantity of 0.
        return resources.GetResourceQuantity(type) == 0 && !resources.IsResourceCurrentlyInfinite(type);
    };
    // The first lack found decides, so a player without hearts and without coins is short of
    // hearts.
    if (hasRunOut(ResourceType::HEART))
        return PrioritizeShop::Heart;
    if (uses_.progress.user.CurrentLevel() > kLastLevelWithoutTools &&
        (std::ranges::any_of(GameGlobalConfig::TOOLS_USED_INGAME, hasRunOut) ||
         std::ranges::any_of(GameGlobalConfig::BOOSTERS_USED_INGAME, hasRunOut)))
        return PrioritizeShop::Booster;
    return resources.GetCoinQuantity() > 0 ? PrioritizeShop::Default : PrioritizeShop::Coin;
}

ShopController::Bundles ShopController::OffersForSale() const {
    Bundles offers;
    if (IsStarterBundleAvailable())
        offers.push_back(&shopConfig_.starterBundle);
    // The special offer stands for both no-ads offers here; the plain one is not featured.
    if (IsNoAdsOrSpecialAdsBundleAvailable())
        offers.push_back(&shopConfig_.specialAdsBundle);
    return offers;
}

ShopController::Bundles ShopController::RankedFor(PrioritizeShop shortage) const {
    Bundles ranked = OffersForSale();
    for (const NormalBundleConfig& bundle : shopConfig_.normalBundles)
        ranked.push_back(&bundle);
    // Equal priorities keep the order of insertion: starter, special offer, then normal bundles as
    // configured. If all have the default 100, the offers lead.
    std::ranges::stable_sort(
        ranked, {}, [shortage](const ShopBundleConfig* bundle) { return bundle->Priority(shortage); });
    return ranked;
}

} // namespace brivane

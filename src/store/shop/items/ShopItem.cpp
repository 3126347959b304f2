/*
 * Turns a bundle's config into what a card shows, and sends a click on its button to the
 * controller or to the log.
 */
#include "store/shop/items/ShopItem.h"

#include "framework/rewards/RewardItem.h"
#include "store/StoreLog.h"

namespace brivane {

namespace {

constexpr std::size_t kRewardSlots = 8;

} // namespace

ShopItem::ShopItem(const ViewServices& view, const GameResourceManager& resources, const Bootstrap& bootstrap,
                   ShopController& shop, const ShopBundleConfig& bundle, std::vector<ResourceReward> rewards,
                   const char* refusal)
    : ViewModel(view),
      shop_(shop),
      packageId_(bundle.packageId),
      bundleId_(bundle.bundleId),
      name_(bundle.bundleName),
      sprite_(bundle.sprite),
      coins_(bundle.coinAmount),
      refusal_(refusal),
      priceTxt_(view, shop.Purchases()) {
    // The bundle's own picture stands for that one.
    std::erase_if(rewards,
                  [](const ResourceReward& reward) { return reward.rewardType == ResourceType::NO_ADS; });
    // Cut after the no-ads reward is gone, so that it takes up no slot: ten rewards with one
    // NO_ADS leave nine, and eight are shown. The min keeps a shorter list from being padded with
    // empty rewards.
    rewards.resize(std::min(rewards.size(), kRewardSlots));
    rewardItems_ = RewardItem::ListOf(resources, bootstrap, rewards);
    priceTxt_.SetPackageId(bundle.packageId, bundle.defaultPrice);
}

void ShopItem::OnBuy() {
    // Asked again at each click, since availability may have changed since the card was shown.
    if (IsForSale())
        shop_.BuyPackage(packageId_);
    else
        qCInfo(storeLog, "%s", refusal_);
}

} // namespace brivane

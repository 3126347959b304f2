/*
 * Keeps a banner page's shop item in step with the bundle id it is given. UpdateContent has
 * CreateItem choose the item type from the shop's configuration, then signals the view to read the
 * new item.
 */
#include "store/banner/CustomPackItem.h"

#include "store/shop/items/NormalBundleShopItem.h"
#include "store/shop/items/SpecialAdsBundleShopItem.h"
#include "store/shop/items/StarterBundleShopItem.h"

namespace brivane {

void CustomPackItem::UpdateContent(int bundleId) {
    // The same id keeps the live item and its state, and emits nothing.
    if (shopItem_ && shopItem_->BundleId() == bundleId)
        return;
    // The old item lives on until its view has let go of it.
    const auto replaced = std::exchange(shopItem_, CreateItem(bundleId));
    emit changed();
}

std::unique_ptr<ShopItem> CustomPackItem::CreateItem(int bundleId) {
    const ShopConfigSO& config = shop_.ShopConfig();
    // The two special bundles are matched by id before the normal list, so their own item types
    // win if an id appears in both.
    if (bundleId == config.starterBundle.bundleId)
        return std::make_unique<StarterBundleShopItem>(view_, resources_, bootstrap_, shop_);
    if (bundleId == config.specialAdsBundle.bundleId)
        return std::make_unique<SpecialAdsBundleShopItem>(view_, resources_, bootstrap_, shop_);
    if (const NormalBundleConfig* bundle = config.FindNormalBundle(bundleId))
        return std::make_unique<NormalBundleShopItem>(view_, resources_, bootstrap_, shop_, *bundle);
    // UpdateContent stores this null, which is how the page becomes empty.
    return nullptr;
}

} // namespace brivane

/*
 * Sells the special ads bundle with the rewards from its config and a "No Ads" ribbon. It shares
 * its availability check with the plain no-ads item, so both are offered or withdrawn together.
 */
#pragma once

#include "store/shop/items/ShopItem.h"

namespace brivane {

class SpecialAdsBundleShopItem final : public ShopItem {
    Q_OBJECT

public:
    SpecialAdsBundleShopItem(const ViewServices& view, const GameResourceManager& resources,
                             const Bootstrap& bootstrap, ShopController& shop)
        : ShopItem(view, resources, bootstrap, shop, shop.ShopConfig().specialAdsBundle,
                   shop.ShopConfig().specialAdsBundle.rewards, "Cannot purchased special no ads pack!") {
        tag_ = "No Ads";
    }

    bool IsForSale() const override { return shop_.IsNoAdsOrSpecialAdsBundleAvailable(); }
};

} // namespace brivane

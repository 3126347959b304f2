/*
 * Sells the no-ads bundle from the shop's config, with an empty reward list.
 */
#pragma once

#include "store/shop/items/ShopItem.h"

namespace brivane {

class NoAdsBundleShopItem final : public ShopItem {
    Q_OBJECT

public:
    static constexpr auto kRefusal = "Cannot purchased no ads pack!";

    NoAdsBundleShopItem(const ViewServices& view, const GameResourceManager& resources,
                        const Bootstrap& bootstrap, ShopController& shop)
        : ShopItem(view, resources, bootstrap, shop, shop.ShopConfig().noAdsBundle, {}, kRefusal) {}

    // The special ads item asks the same question, so the two go on and off sale together.
    bool IsForSale() const override { return shop_.IsNoAdsOrSpecialAdsBundleAvailable(); }
};

} // namespace brivane

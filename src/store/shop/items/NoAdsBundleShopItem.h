#pragma once

#include "store/shop/items/ShopItem.h"

namespace brivane {

struct Services;

class NoAdsBundleShopItem final : public ShopItem {
    Q_OBJECT

public:
    static constexpr auto kRefusal = "Cannot purchased no ads pack!";

    NoAdsBundleShopItem(Services& services, ShopController& shop)
        : ShopItem(services, shop, shop.ShopConfig().noAdsBundle, {}, kRefusal) {}

    bool IsForSale() const override { return shop_.IsNoAdsOrSpecialAdsBundleAvailable(); }
};

} // namespace brivane

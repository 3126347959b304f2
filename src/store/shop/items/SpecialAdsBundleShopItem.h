#pragma once

#include "store/shop/items/ShopItem.h"

namespace brivane {

struct Services;

class SpecialAdsBundleShopItem final : public ShopItem {
    Q_OBJECT

public:
    SpecialAdsBundleShopItem(Services& services, ShopController& shop)
        : ShopItem(services, shop, shop.ShopConfig().specialAdsBundle,
                   shop.ShopConfig().specialAdsBundle.rewards, "Cannot purchased special no ads pack!") {
        tag_ = "No Ads";
    }

    bool IsForSale() const override { return shop_.IsNoAdsOrSpecialAdsBundleAvailable(); }
};

} // namespace brivane

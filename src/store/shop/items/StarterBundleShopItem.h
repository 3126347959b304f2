#pragma once

#include "store/shop/items/ShopItem.h"

namespace brivane {

struct Services;

class StarterBundleShopItem final : public ShopItem {
    Q_OBJECT

public:
    static constexpr auto kRefusal = "Cannot purchased starter pack!";

    StarterBundleShopItem(Services& services, ShopController& shop)
        : ShopItem(services, shop, shop.ShopConfig().starterBundle, shop.ShopConfig().starterBundle.rewards,
                   kRefusal) {
        tag_ = "Only Once";
    }

    bool IsForSale() const override { return shop_.IsStarterBundleAvailable(); }
};

} // namespace brivane

#pragma once

#include "store/shop/items/ShopItem.h"

namespace brivane {

struct Services;

class CoinBundleShopItem final : public ShopItem {
    Q_OBJECT

public:
    CoinBundleShopItem(Services& services, ShopController& shop, const CoinBundleConfig& bundle)
        : ShopItem(services, shop, bundle) {}
};

} // namespace brivane

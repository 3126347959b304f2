#pragma once

#include "store/shop/items/ShopItem.h"

namespace brivane {

struct Services;

class NormalBundleShopItem final : public ShopItem {
    Q_OBJECT

public:
    NormalBundleShopItem(Services& services, ShopController& shop, const NormalBundleConfig& bundle,
                         bool isTagOn = false)
        : ShopItem(services, shop, bundle, bundle.Extras()) {
        if (isTagOn)
            tag_ = "Popular";
    }
};

} // namespace brivane

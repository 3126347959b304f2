/*
 * Puts a coin bundle on display without rewards or refusal text, and keeps the base's IsForSale,
 * so it is for sale at any time.
 */
#pragma once

#include "store/shop/items/ShopItem.h"

namespace brivane {

class CoinBundleShopItem final : public ShopItem {
    Q_OBJECT

public:
    CoinBundleShopItem(const ViewServices& view, const GameResourceManager& resources,
                       const Bootstrap& bootstrap, ShopController& shop, const CoinBundleConfig& bundle)
        : ShopItem(view, resources, bootstrap, shop, bundle) {}
};

} // namespace brivane

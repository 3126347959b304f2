/*
 * Sells the starter bundle with the rewards from its config and an "Only Once" ribbon. The
 * controller decides whether it is still available, and a refused click logs kRefusal.
 */
#pragma once

#include "store/shop/items/ShopItem.h"

namespace brivane {

class StarterBundleShopItem final : public ShopItem {
    Q_OBJECT

public:
    static constexpr auto kRefusal = "Cannot purchased starter pack!";

    StarterBundleShopItem(const ViewServices& view, const GameResourceManager& resources,
                          const Bootstrap& bootstrap, ShopController& shop)
        : ShopItem(view, resources, bootstrap, shop, shop.ShopConfig().starterBundle,
                   shop.ShopConfig().starterBundle.rewards, kRefusal) {
        tag_ = "Only Once";
    }

    bool IsForSale() const override { return shop_.IsStarterBundleAvailable(); }
};

} // namespace brivane

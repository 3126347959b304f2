/*
 * Displays a normal bundle, with the bundle's Extras() as its rewards and a "Popular" ribbon on
 * request.
 */
#pragma once

#include "store/shop/items/ShopItem.h"

namespace brivane {

class NormalBundleShopItem final : public ShopItem {
    Q_OBJECT

public:
    NormalBundleShopItem(const ViewServices& view, const GameResourceManager& resources,
                         const Bootstrap& bootstrap, ShopController& shop, const NormalBundleConfig& bundle,
                         bool isTagOn = false)
        : ShopItem(view, resources, bootstrap, shop, bundle, bundle.Extras()) {
        // Set during construction because the tag property is CONSTANT and announces no change.
        if (isTagOn)
            tag_ = "Popular";
    }
};

} // namespace brivane

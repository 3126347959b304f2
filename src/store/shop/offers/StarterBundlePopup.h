/*
 * Sells the starter bundle in a popup that owns its own shop item and shares that item's refusal
 * text.
 */
#pragma once

#include "store/shop/items/StarterBundleShopItem.h"
#include "store/shop/offers/OfferPopup.h"

namespace brivane {

class StarterBundlePopup final : public OfferPopup {
    Q_OBJECT

public:
    StarterBundlePopup(const ViewServices& view, const GameResourceManager& resources,
                       const Bootstrap& bootstrap, ShopController& shop)
        : OfferPopup(view, std::make_unique<StarterBundleShopItem>(view, resources, bootstrap, shop),
                     StarterBundleShopItem::kRefusal) {}
};

} // namespace brivane

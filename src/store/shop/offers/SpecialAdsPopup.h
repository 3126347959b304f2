/*
 * Sells the special ads bundle in a popup that owns its own shop item. Its refusal text is the one
 * NoAdsPopup uses, not the item's own.
 */
#pragma once

#include "store/shop/items/NoAdsBundleShopItem.h"
#include "store/shop/items/SpecialAdsBundleShopItem.h"
#include "store/shop/offers/OfferPopup.h"

namespace brivane {

class SpecialAdsPopup final : public OfferPopup {
    Q_OBJECT

public:
    SpecialAdsPopup(const ViewServices& view, const GameResourceManager& resources,
                    const Bootstrap& bootstrap, ShopController& shop)
        : OfferPopup(view, std::make_unique<SpecialAdsBundleShopItem>(view, resources, bootstrap, shop),
                     NoAdsBundleShopItem::kRefusal) {}
};

} // namespace brivane

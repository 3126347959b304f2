/*
 * Sells the no-ads bundle in a popup that owns its own shop item and logs that item's refusal
 * text.
 */
#pragma once

#include "store/shop/items/NoAdsBundleShopItem.h"
#include "store/shop/offers/OfferPopup.h"

namespace brivane {

class NoAdsPopup final : public OfferPopup {
    Q_OBJECT

public:
    NoAdsPopup(const ViewServices& view, const GameResourceManager& resources, const Bootstrap& bootstrap,
               ShopController& shop)
        : OfferPopup(view, std::make_unique<NoAdsBundleShopItem>(view, resources, bootstrap, shop),
                     NoAdsBundleShopItem::kRefusal) {}
};

} // namespace brivane

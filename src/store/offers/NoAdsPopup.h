/*
 * Builds a no-ads bundle item and hands it over to the base offer popup together with that item's
 * refusal constant, adding no behaviour of its own.
 */
#pragma once

#include "store/offers/OfferPopup.h"
#include "store/shop/items/NoAdsBundleShopItem.h"

namespace brivane {

class NoAdsPopup final : public OfferPopup {
    Q_OBJECT

public:
    NoAdsPopup(Services& services, const GameResourceManager& resources, const Bootstrap& bootstrap,
               ShopController& shop)
        : OfferPopup(services, std::make_unique<NoAdsBundleShopItem>(services, resources, bootstrap, shop),
                     NoAdsBundleShopItem::kRefusal) {}
};

} // namespace brivane

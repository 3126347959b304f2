/*
 * Builds a SpecialAdsBundleShopItem and hands it over to the base offer popup. The refusal
 * constant comes from NoAdsBundleShopItem, so changing it there affects NoAdsPopup as well.
 */
#pragma once

#include "store/offers/OfferPopup.h"
#include "store/shop/items/NoAdsBundleShopItem.h"
#include "store/shop/items/SpecialAdsBundleShopItem.h"

namespace brivane {

class SpecialAdsPopup final : public OfferPopup {
    Q_OBJECT

public:
    SpecialAdsPopup(Services& services, const GameResourceManager& resources, const Bootstrap& bootstrap,
                    ShopController& shop)
        : OfferPopup(services,
                     std::make_unique<SpecialAdsBundleShopItem>(services, resources, bootstrap, shop),
                     NoAdsBundleShopItem::kRefusal) {}
};

} // namespace brivane

#pragma once

#include "store/offers/OfferPopup.h"
#include "store/shop/items/NoAdsBundleShopItem.h"
#include "store/shop/items/SpecialAdsBundleShopItem.h"

namespace brivane {

struct Services;

class SpecialAdsPopup final : public OfferPopup {
    Q_OBJECT

public:
    SpecialAdsPopup(Services& services, ShopController& shop)
        : OfferPopup(services, std::make_unique<SpecialAdsBundleShopItem>(services, shop),
                     NoAdsBundleShopItem::kRefusal) {}
};

} // namespace brivane

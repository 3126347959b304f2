#pragma once

#include "store/offers/OfferPopup.h"
#include "store/shop/items/NoAdsBundleShopItem.h"

namespace brivane {

struct Services;

class NoAdsPopup final : public OfferPopup {
    Q_OBJECT

public:
    NoAdsPopup(Services& services, ShopController& shop)
        : OfferPopup(services, std::make_unique<NoAdsBundleShopItem>(services, shop),
                     NoAdsBundleShopItem::kRefusal) {}
};

} // namespace brivane

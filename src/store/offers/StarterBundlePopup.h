#pragma once

#include "store/offers/OfferPopup.h"
#include "store/shop/items/StarterBundleShopItem.h"

namespace brivane {

struct Services;

class StarterBundlePopup final : public OfferPopup {
    Q_OBJECT

public:
    StarterBundlePopup(Services& services, ShopController& shop)
        : OfferPopup(services, std::make_unique<StarterBundleShopItem>(services, shop),
                     StarterBundleShopItem::kRefusal) {}
};

} // namespace brivane

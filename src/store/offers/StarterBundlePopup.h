/*
 * Supplies the base offer popup with a newly made starter bundle item, whose ownership it gives
 * up, and with that item's refusal constant; all other behaviour is inherited.
 */
#pragma once

#include "store/offers/OfferPopup.h"
#include "store/shop/items/StarterBundleShopItem.h"

namespace brivane {

class StarterBundlePopup final : public OfferPopup {
    Q_OBJECT

public:
    StarterBundlePopup(Services& services, const GameResourceManager& resources, const Bootstrap& bootstrap,
                       ShopController& shop)
        : OfferPopup(services, std::make_unique<StarterBundleShopItem>(services, resources, bootstrap, shop),
                     StarterBundleShopItem::kRefusal) {}
};

} // namespace brivane

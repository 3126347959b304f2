#pragma once

#include "store/StoreRequests.h"
#include "store/shop/items/ShopItem.h"

namespace brivane {

/// Sells nothing itself, but leads to the pass's own offer.
class SeasonPassShopItem final : public ShopItem {
    Q_OBJECT

public:
    SeasonPassShopItem(Services& services, ShopController& shop, const ShopBundleConfig& bundle,
                       StoreRequests& requests)
        : ShopItem(services, shop, bundle), requests_(requests) {}

    void OnBuy() override { requests_.ShowPopupBuyBP(); }
    bool IsForSale() const override { return false; }

private:
    StoreRequests& requests_;
};

} // namespace brivane

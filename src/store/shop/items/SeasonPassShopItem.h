/*
 * A shop item whose buy button opens the season pass popup instead of starting a purchase.
 */
#pragma once

#include "store/requests/SeasonPassRequests.h"
#include "store/shop/items/ShopItem.h"

namespace brivane {

/// Sells nothing itself, but leads to the pass's own offer.
class SeasonPassShopItem final : public ShopItem {
    Q_OBJECT

public:
    SeasonPassShopItem(const ViewServices& view, const GameResourceManager& resources,
                       const Bootstrap& bootstrap, ShopController& shop, const ShopBundleConfig& bundle,
                       SeasonPassRequests& seasonPass)
        : ShopItem(view, resources, bootstrap, shop, bundle), seasonPass_(seasonPass) {}

    // Skips the base's check on purpose: with IsForSale false, the base would just log a refusal.
    void OnBuy() override { seasonPass_.ShowPopupBuyBP(); }
    // Keeps the item out of any list filtered by IsForSale.
    bool IsForSale() const override { return false; }

private:
    SeasonPassRequests& seasonPass_;
};

} // namespace brivane

/*
 * Wraps a LimitedBundleShopItem in an offer popup and updates its end time before each showing.
 */
#pragma once

#include "store/offers/OfferPopup.h"
#include "store/shop/items/LimitedBundleShopItem.h"

namespace brivane {

struct Services;

class LimitedBundlePopup final : public OfferPopup {
    Q_OBJECT
    Q_PROPERTY(QString sprite MEMBER sprite_ CONSTANT)

public:
    // The popup's own sprite wins; when that is empty, the bundle's sprite is used.
    LimitedBundlePopup(Services& services, ShopController& shop, const LimitedBundleConfig& bundle)
        : OfferPopup(services, std::make_unique<LimitedBundleShopItem>(services, shop, bundle),
                     LimitedBundleShopItem::kRefusal),
          sprite_(bundle.popupSprite.isEmpty() ? bundle.sprite : bundle.popupSprite) {}

    void Show() override {
        // The cast holds because the constructor passes a LimitedBundleShopItem as the offer.
        static_cast<LimitedBundleShopItem*>(Offer())->UpdateEndTime();
        OfferPopup::Show();
    }

private:
    QString sprite_;
};

} // namespace brivane

/*
 * Sells a limited bundle in a popup around its own LimitedBundleShopItem. The picture is
 * popupSprite, or the bundle's ordinary sprite if that is empty.
 */
#pragma once

#include "store/shop/items/LimitedBundleShopItem.h"
#include "store/shop/offers/OfferPopup.h"

namespace brivane {

class LimitedBundlePopup final : public OfferPopup {
    Q_OBJECT
    Q_PROPERTY(QString sprite MEMBER sprite_ CONSTANT)

public:
    LimitedBundlePopup(const ViewServices& view, const GameResourceManager& resources,
                       const Bootstrap& bootstrap, const SaveLoadGameData& save, const WallClock& clock,
                       ShopController& shop, const LimitedBundleConfig& bundle)
        : OfferPopup(
              view,
              std::make_unique<LimitedBundleShopItem>(view, resources, bootstrap, save, clock, shop, bundle),
              LimitedBundleShopItem::kRefusal),
          sprite_(bundle.popupSprite.isEmpty() ? bundle.sprite : bundle.popupSprite) {}

    void Show() override {
        // Restarts the countdown before the popup appears. The cast holds because the constructor
        // creates the offer as a LimitedBundleShopItem; a different offer type there would break
        // it.
        static_cast<LimitedBundleShopItem*>(Offer())->UpdateEndTime();
        OfferPopup::Show();
    }

private:
    QString sprite_;
};

} // namespace brivane

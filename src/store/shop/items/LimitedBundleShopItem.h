/*
 * Sells a bundle that runs for a limited time and shows the time left. The countdown hands its
 * text to the timer property, while IsForSale asks the controller, so the text itself doesn't
 * decide whether the bundle can be bought.
 */
#pragma once

#include "store/shop/LimitedBundleCountdown.h"
#include "store/shop/items/ShopItem.h"

namespace brivane {

class LimitedBundleShopItem final : public ShopItem {
    Q_OBJECT
    Q_PROPERTY(QColor nameColor MEMBER nameColor_ CONSTANT)
    Q_PROPERTY(QString timer MEMBER timer_ NOTIFY changed)

public:
    static constexpr auto kRefusal = "Limited bundle expired. Cannot purchased!";

    LimitedBundleShopItem(const ViewServices& view, const GameResourceManager& resources,
                          const Bootstrap& bootstrap, const SaveLoadGameData& save, const WallClock& clock,
                          ShopController& shop, const LimitedBundleConfig& bundle)
        : ShopItem(view, resources, bootstrap, shop, bundle, bundle.rewards, kRefusal),
          nameColor_(bundle.packageNameTextColor),
          countdown_(view.scheduler, save, clock, bundle.bundleName,
                     [this](const QString& text) { Set(timer_, text); }) {
        // A percentOff of 30 gives "30% Off"; zero or less leaves the card without a ribbon.
        if (bundle.percentOff > 0)
            tag_ = QString("%1% Off").arg(bundle.percentOff);
        UpdateEndTime();
    }

    bool IsForSale() const override { return shop_.IsLimitedBundleActivated(BundleId()); }
    void UpdateEndTime() { countdown_.Restart(); }

private:
    QColor nameColor_;
    QString timer_;
    // Declared after timer_, which its callback writes, so timer_ exists before the countdown and
    // is destroyed after it.
    LimitedBundleCountdown countdown_;
};

} // namespace brivane

/*
 * Puts a button on the left of the menu, with the no-ads bundle's sprite, that opens the special
 * ads popup when clicked.
 */
#pragma once

#include "framework/ui/MenuButton.h"
#include "store/shop/ShopController.h"

namespace brivane {

class SpecialBundleMenuButton final : public MenuButton {
public:
    SpecialBundleMenuButton(Services& services, ShopController& shop)
        : MenuButton(services, "SpecialBundleMenuButton", shop.ShopConfig().noAdsBundle.sprite,
                     {MenuSide::Left, 3}),
          shop_(shop) {
        SetCaption("No Ads");
        scope_.Listen(Clicked, [this] { OpenPopup(); });
    }

    void OpenPopup() {
        // Availability is checked at the click, so a button still on screen after the bundles are
        // gone opens nothing.
        if (shop_.IsNoAdsOrSpecialAdsBundleAvailable())
            shop_.ShowSpecialAdsBundlePopup();
    }

private:
    ShopController& shop_;
};

} // namespace brivane

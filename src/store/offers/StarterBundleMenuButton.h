/*
 * Puts a button on the left of the menu, with the starter bundle's sprite, that opens the starter
 * popup when clicked.
 */
#pragma once

#include "framework/ui/MenuButton.h"
#include "store/shop/ShopController.h"

namespace brivane {

class StarterBundleMenuButton final : public MenuButton {
public:
    StarterBundleMenuButton(Services& services, ShopController& shop)
        : MenuButton(services, "StarterBundleMenuButton", shop.ShopConfig().starterBundle.sprite,
                     {MenuSide::Left, 2}),
          shop_(shop) {
        SetCaption("Starter");
        scope_.Listen(Clicked, [this] { OpenPopup(); });
    }

    void OpenPopup() {
        // Asked on each click, because the bundle may have stopped being available since the
        // button was made.
        if (shop_.IsStarterBundleAvailable())
            shop_.ShowStarterBundlePopup();
    }

private:
    ShopController& shop_;
};

} // namespace brivane

/*
 * One button class serves several offers: an Offer carries the texts, the menu position and two
 * ShopController member functions, one to ask and one to act.
 */
#pragma once

#include "framework/ui/MenuButton.h"
#include "store/shop/ShopController.h"

namespace brivane {

/// A home button that opens the popup of one of the shop's single offers, while that offer is for sale.
class BundleMenuButton final : public MenuButton {
public:
    // A new offer needs just another factory like Starter(), as long as its controller functions
    // have these signatures.
    struct Offer {
        QString name;
        QString caption;
        int order;
        bool (ShopController::*isAvailable)() const;
        void (ShopController::*showPopup)();
    };

    static Offer Starter() {
        return {"StarterBundleMenuButton", "Starter", 2, &ShopController::IsStarterBundleAvailable,
                &ShopController::ShowStarterBundlePopup};
    }
    static Offer Special() {
        return {"SpecialBundleMenuButton", "No Ads", 3, &ShopController::IsNoAdsOrSpecialAdsBundleAvailable,
                &ShopController::ShowSpecialAdsBundlePopup};
    }

    BundleMenuButton(const ViewServices& view, HomeMenu& menu, ShopController& shop, const Offer& offer,
                     QString icon)
        : MenuButton(view, menu, offer.name, std::move(icon), {MenuSide::Left, offer.order}),
          shop_(shop),
          offer_(offer) {
        SetCaption(offer.caption);
        scope_.Listen(Clicked, [this] { OpenPopup(); });
    }

    // Checks again on the click, so a button still on screen after its offer ended does nothing.
    void OpenPopup() {
        // The outer parentheses are needed because a call binds tighter than the member pointer
        // operator.
        if ((shop_.*offer_.isAvailable)())
            (shop_.*offer_.showPopup)();
    }

private:
    ShopController& shop_;
    Offer offer_;
};

} // namespace brivane

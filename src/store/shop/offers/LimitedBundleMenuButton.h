/*
 * A home button for one limited bundle, with the countdown's text as its caption. A click opens
 * the popup if the controller still reports the bundle as activated, and does nothing otherwise.
 */
#pragma once

#include "framework/ui/MenuButton.h"
#include "store/shop/LimitedBundleCountdown.h"
#include "store/shop/ShopController.h"

namespace brivane {

class LimitedBundleMenuButton final : public MenuButton {
public:
    LimitedBundleMenuButton(const ViewServices& view, HomeMenu& menu, const SaveLoadGameData& save,
                            const WallClock& clock, ShopController& shop, const LimitedBundleConfig& bundle)
        : MenuButton(view, menu, "LimitedBundleMenuButton", bundle.sprite, {MenuSide::Left, 4}),
          shop_(shop),
          bundleConfig_(bundle),
          countdown_(view.scheduler, save, clock, bundle.bundleName,
                     [this](const QString& text) { SetCaption(text); }) {
        scope_.Listen(Clicked, [this] { OpenPopup(); });
        // Starts the countdown; UpdateEndTime can be called again later to restart it.
        UpdateEndTime();
    }

    const LimitedBundleConfig& BundleConfig() const { return bundleConfig_; }
    void UpdateEndTime() { countdown_.Restart(); }

    void OpenPopup() {
        if (shop_.IsLimitedBundleActivated(bundleConfig_.bundleId))
            shop_.ShowLimitedBundlePopup(bundleConfig_);
    }

private:
    ShopController& shop_;
    // A copy, so the config passed to the constructor need not outlive the button.
    LimitedBundleConfig bundleConfig_;
    LimitedBundleCountdown countdown_;
};

} // namespace brivane

/*
 * Offers two full-screen placements and one banner, whose switches and extra signal let other code
 * stage failures and draw the placeholders.
 */
#pragma once

#include "platform/ads/LocalFullScreenAd.h"

namespace brivane {

/// Placeholders in place of advertisements, with made-up revenue.
class LocalAdService final : public IAdService {
public:
    explicit LocalAdService(Scheduler& scheduler);

    void Initialize(const QString& sdkKey) override;
    QString Name() const override { return "LocalMediation"; }
    QString CountryCode() const override { return "US"; }

    // The narrower return type gives holders of this class `Close` and the countdown, which
    // `IFullScreenAd` lacks.
    LocalFullScreenAd& Interstitial() override { return interstitial_; }
    LocalFullScreenAd& Rewarded() override { return rewarded_; }

    // Replaces the settings but shows nothing by itself.
    void CreateBanner(const BannerSettings& settings) override { banner_ = settings; }
    void SetBannerShown(bool isShown) override;

    Signal<bool> BannerShownChanged;

    bool failsToInitialize = false;

private:
    LocalFullScreenAd interstitial_;
    LocalFullScreenAd rewarded_;
    std::optional<BannerSettings> banner_;
    bool isBannerShown_ = false;
    Scope scope_;
};

} // namespace brivane

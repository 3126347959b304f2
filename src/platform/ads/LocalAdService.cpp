/*
 * Runs banners itself and leaves full-screen advertisements to two countdown objects, with the
 * revenue of all three formats arriving through `RevenuePaid`.
 */
#include "platform/ads/LocalAdService.h"

namespace brivane {

namespace {

constexpr int kInterstitialSeconds = 2;
constexpr int kRewardedSeconds = 3;

AdInfo Impression(AdFormat format, double revenue) {
    return {.format = format, .networkName = "LocalNetwork", .revenue = revenue};
}

} // namespace

LocalAdService::LocalAdService(Scheduler& scheduler)
    : interstitial_(scheduler, Impression(AdFormat::Interstitial, 0.008), kInterstitialSeconds, RevenuePaid),
      rewarded_(scheduler, Impression(AdFormat::Rewarded, 0.015), kRewardedSeconds, RevenuePaid),
      scope_(scheduler) {}

void LocalAdService::Initialize(const QString&) {
    // The flag is read on the later frame. When it is set nothing is signalled, not even a
    // failure.
    scope_.NextFrame([this] {
        if (!failsToInitialize)
            Initialized();
    });
}

void LocalAdService::SetBannerShown(bool isShown) {
    // Without a banner the call ends before the state changes. Repeats are dropped too, so shown,
    // shown, hidden, shown pays for two impressions.
    if (!banner_ || std::exchange(isBannerShown_, isShown) == isShown)
        return;
    BannerShownChanged(isShown);
    if (isShown) {
        AdInfo impression = Impression(AdFormat::Banner, 0.0004);
        impression.adUnitId = banner_->adUnitId;
        impression.placement = banner_->placement;
        scope_.NextFrame([this, impression] { RevenuePaid(impression); });
    }
}

} // namespace brivane

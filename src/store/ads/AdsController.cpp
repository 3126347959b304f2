/*
 * Runs interstitials, rewarded videos and the banner over one ad service. Start counts game time
 * and initializes the service; when that reports Initialized, KeepLoaded makes each full-screen
 * placement load, retry and reload. ShowInterstitial and ShowRewardedVideo go through
 * BeginShowing, which stops game time, and EndShowing restores it and restarts the interstitial
 * interval. Their callbacks wait in members until a reward or a close is signalled, then run on
 * the next frame.
 */
#include "store/ads/AdsController.h"

#include "engine/Saturate.h"
#include "engine/Scheduler.h"
#include "framework/config/ConfigNode.h"
#include "framework/save/SaveKey.h"
#include "framework/save/SaveLoadGameData.h"
#include "platform/ads/IAdService.h"
#include "store/StoreLog.h"
#include "store/analytics/AnalyticsController.h"
#include "store/analytics/AttributionTracking.h"

namespace brivane {

namespace {

/// Retries wait 2, 4, 8 ... seconds, doubling this many times.
constexpr int kMaxRetryExponent = 6;

// The slot is emptied before the call, so the action may store a new callback there without losing
// it. An empty slot does nothing.
void RunOnce(AdsController::Action& pending) {
    if (const auto action = std::exchange(pending, {}))
        action();
}

} // namespace

AdsController::AdsController(Scheduler& scheduler, SaveLoadGameData& save, IAdService& service,
                             AnalyticsController& analytics, AttributionTracking& attribution)
    : scheduler_(scheduler),
      save_(save),
      service_(service),
      analytics_(analytics),
      attribution_(attribution),
      idConfig_(AdsIdConfig::FromConfig(ConfigNode::Load("config/ads.json"))),
      interstitial_{service.Interstitial(), idConfig_.interstitialId},
      rewarded_{service.Rewarded(), idConfig_.rewardedId},
      scope_(scheduler) {}

void AdsController::Start() {
    scope_.EachFrame([this](const Frame& frame) { timeUpdate_ += frame.gameDelta; });
    // Subscribed before Initialize, so a signal raised during that call is not missed.
    scope_.Listen(service_.Initialized, [this] { OnInitialized(); });
    service_.Initialize(idConfig_.sdkKey);
}

void AdsController::ShowInterstitial(int level, Action callback) {
    // With LevelShowInter at 3, level 2 stops here and level 3 goes on to the other gates.
    if (level < LevelShowInter || OwnsNoAds() || !CheckInterAdsAvailable())
        return;
    // Nothing is ready, so this call only asks for a load and `callback` is dropped.
    if (!interstitial_.ad.IsReady())
        return LoadInterstitial();
    interAdCallBack_ = std::move(callback);
    BeginShowing(interstitial_);
    SetInterstitialDisplayed(SaturatingAdd(InterstitialDisplayed(), 1));
    analytics_.OnEvent("show_inter");
}

void AdsController::ShowInterstitialNow() {
    if (!interstitial_.ad.IsReady())
        return LoadInterstitial();
    interstitial_.ad.Show();
    // BeginShowing is bypassed, so the interval restarts here, and again in EndShowing when the
    // advertisement closes.
    timeUpdate_ = 0;
    SetInterstitialDisplayed(SaturatingAdd(InterstitialDisplayed(), 1));
}

void AdsController::DelayAd(int seconds) {
    // With 40 seconds counted, a delay of 15 leaves 25, so an interval of 30 needs more than 5
    // further seconds. With 10 counted, nothing changes.
    if (timeUpdate_ >= seconds)
        timeUpdate_ -= seconds;
}

int AdsController::InterstitialDisplayed() const {
    return save_.GetIntValue(SavedKeys::kInterstitialDisplayed);
}

void AdsController::SetInterstitialDisplayed(int count) {
    save_.SetIntValue(SavedKeys::kInterstitialDisplayed, count);
}

void AdsController::ShowRewardedVideo(Action onSuccess, Action onFail) {
    // A refused request fails at once and leaves the callbacks of a video already on screen
    // untouched.
    if (adShowing_ || !rewarded_.ad.IsReady())
        return RunOnce(onFail);
    videoRewardCallback_ = std::move(onSuccess);
    videoRewardCallbackFail_ = std::move(onFail);
    BeginShowing(rewarded_);
}

void AdsController::ShowRewardedVideo(const QString& eventParam, Action onSuccess, Action onFail) {
    qCDebug(storeLog, "Rewarded video for %s", qUtf8Printable(eventParam));
    ShowRewardedVideo(std::move(onSuccess), std::move(onFail));
}

void AdsController::ShowBannerAds() {
    if (idConfig_.haveBanner && !OwnsNoAds())
        service_.SetBannerShown(true);
}

void AdsController::HideBannerAds() {
    // The no-ads purchase is not checked, so a banner shown before the purchase can still be
    // hidden after it.
    if (idConfig_.haveBanner)
        service_.SetBannerShown(false);
}

void AdsController::OnInitialized() {
    KeepLoaded(interstitial_, interAdCallBack_);
    // Deferred by a frame, as the close callback is in KeepLoaded, so game code does not run
    // inside the service's signal.
    scope_.Listen(rewarded_.ad.RewardReceived, [this] { scope_.NextFrame([this] { OnRewardReceived(); }); });
    KeepLoaded(rewarded_, videoRewardCallbackFail_);
    if (idConfig_.haveBanner)
        service_.CreateBanner({.adUnitId = idConfig_.bannerId,
                               .placement = "MY_BANNER_PLACEMENT",
                               .extraParameters = {{"adaptive_banner", "true"}},
                               .background = QColor(255, 255, 255, 0)});
    scope_.Listen(service_.RevenuePaid, [this](const AdInfo& impression) { ReportImpression(impression); });
    attribution_.InitAdRevenueTracking();
}

// The listeners keep references to both arguments, so these must outlive scope_'s subscriptions;
// the callers pass members.
void AdsController::KeepLoaded(Placement& placement, Action& afterClose) {
    scope_.Listen(placement.ad.Loaded, [&placement] { placement.retryAttempt = 0; });
    scope_.Listen(placement.ad.LoadFailed, [this, &placement] {
        // The first failure gives 1 and a wait of 1 << 1 = 2 seconds; from the sixth on the wait
        // stays at 64. A successful load starts the count again.
        placement.retryAttempt = std::min(placement.retryAttempt + 1, kMaxRetryExponent);
        scope_.After(1 << placement.retryAttempt, [this, &placement] { Load(placement); });
    });
    scope_.Listen(placement.ad.DisplayFailed, [this, &placement] { EndShowing(placement); });
    scope_.Listen(placement.ad.Hidden, [this, &placement, &afterClose] {
        EndShowing(placement);
        scope_.NextFrame([&afterClose] { RunOnce(afterClose); });
    });
    Load(placement);
}

void AdsController::Load(const Placement& placement) {
    placement.ad.Load(placement.adUnitId);
}

// Time and flag are set before Show, so a display failure signalled from within Show can still
// undo them through EndShowing.
void AdsController::BeginShowing(const Placement& placement) {
    scheduler_.SetTimeScale(0);
    adShowing_ = true;
    placement.ad.Show();
}

// Serves both formats, so closing a rewarded video also restarts the wait for an interstitial.
// Loading again here keeps the placement ready for its next show.
void AdsController::EndShowing(const Placement& placement) {
    adShowing_ = false;
    timeUpdate_ = 0;
    scheduler_.SetTimeScale(1);
    Load(placement);
}

void AdsController::OnRewardReceived() {
    RunOnce(videoRewardCallback_);
    analytics_.OnEvent("show_reward");
}

void AdsController::ReportImpression(const AdInfo& impression) {
    analytics_.OnEvent("ad_impression", {{"ad_platform", service_.Name()},
                                         {"ad_source", impression.networkName},
                                         {"ad_unit_name", impression.adUnitId},
                                         {"ad_format", QString::fromStdString(EnumName(impression.format))},
                                         {"value", impression.revenue},
                                         {"currency", "USD"}});
}

bool AdsController::OwnsNoAds() const {
    return save_.GetBoolValue(SaveKey::NO_ADS_BUNDLE_PURCHASED);
}

} // namespace brivane

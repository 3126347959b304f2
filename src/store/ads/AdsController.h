#pragma once

#include "engine/Scope.h"
#include "store/ads/AdsIdConfig.h"

namespace brivane {

class AnalyticsController;
class AttributionTracking;
class IAdService;
class IFullScreenAd;
class SaveLoadGameData;
class Scheduler;
struct AdInfo;

/// Keeps advertisements loaded, decides when one may interrupt, and stops game time while it does.
class AdsController {
public:
    using Action = std::function<void()>;

    AdsController(Scheduler& scheduler, SaveLoadGameData& save, IAdService& service,
                  AnalyticsController& analytics, AttributionTracking& attribution);
    void Start();

    /// `level` is the one just played. `callback` runs only if an advertisement was shown and closed.
    void ShowInterstitial(int level, Action callback = {});
    /// Past every gate, and without stopping the game.
    void ShowInterstitialNow();
    bool CheckInterAdsAvailable() const { return IsIntervalOver() && !adShowing_; }
    /// Postpones the next interstitial, if at least that long has passed since the last.
    void DelayAd(int seconds);
    void LoadDefaultDelayTime() { durationLoadInterstitial = static_cast<float>(idConfig_.defaultDelayTime); }
    int InterstitialDisplayed() const;
    void SetInterstitialDisplayed(int count);

    /// `onFail` runs when there is no video, and at every close, paid or not.
    void ShowRewardedVideo(Action onSuccess, Action onFail = {});
    void ShowRewardedVideo(const QString& eventParam, Action onSuccess, Action onFail = {});
    void AddVideoRewardCallBack(Action action) { videoRewardCallback_ = std::move(action); }
    void AddVideoRewardCallBackFail(Action action) { videoRewardCallbackFail_ = std::move(action); }

    void ShowBannerAds();
    void HideBannerAds();

    void LoadInterstitial() { Load(interstitial_); }
    void LoadRewardedAd() { Load(rewarded_); }

    // Remote configuration replaces these.
    /// Seconds from the close of any full-screen advertisement to the next interstitial.
    float durationLoadInterstitial = 30;
    int LevelShowInter = 3;
    /// What a video on an offer popup pays: -1 no video, 0 the offer itself, more than 0 that many coins.
    int bonusGoldAds = 0;
    /// How many start-booster videos the pre-level popup allows.
    int ads3Boosters = 3;

private:
    struct Placement {
        IFullScreenAd& ad;
        QString adUnitId;
        int retryAttempt = 0;
    };

    void OnInitialized();
    /// `afterClose` runs the frame after each close.
    void KeepLoaded(Placement& placement, Action& afterClose);
    void Load(const Placement& placement);
    void BeginShowing(const Placement& placement);
    void EndShowing(const Placement& placement);
    void OnRewardReceived();
    void ReportImpression(const AdInfo& impression);
    bool IsIntervalOver() const { return timeUpdate_ > durationLoadInterstitial + kTimeEpsilon; }
    bool OwnsNoAds() const;

    Scheduler& scheduler_;
    SaveLoadGameData& save_;
    IAdService& service_;
    AnalyticsController& analytics_;
    AttributionTracking& attribution_;
    AdsIdConfig idConfig_;
    Placement interstitial_;
    Placement rewarded_;
    double timeUpdate_ = 0;
    bool adShowing_ = false;
    Action interAdCallBack_;
    Action videoRewardCallback_;
    Action videoRewardCallbackFail_;
    Scope scope_;
};

} // namespace brivane

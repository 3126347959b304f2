/*
 * Runs the offer to continue a failed level, from its announcement to a purchase, a video or a
 * refusal. Offer fixes what the video is worth for this showing, and ShowFx holds the entrance
 * back while the failure is announced. Coins and a video worth 0 both end in the subclass's
 * Continue and a Hide. A refusal hands over a callback that makes the offer again, unannounced.
 */
#include "level/end/ContinuePopup.h"

#include "framework/resources/GameResourceManager.h"
#include "store/ads/AdsController.h"
#include "store/analytics/AnalyticsController.h"

namespace brivane {
namespace {

constexpr double kAnnounceTime = 1.5;

} // namespace

void ContinuePopup::Offer(bool isShowFxText) {
    level_.analytics.OnEvent("Show_" + name_);
    Set(toggle_, level_.ads.bonusGoldAds);
    Set(isAnnouncing_, isShowFxText);
    Show();
    if (level_.IsLevelStarted())
        level_.ads.HideBannerAds();
}

void ContinuePopup::ShowFx() {
    if (!isAnnouncing_)
        return LevelPopup::ShowFx();
    popupPanel_.KillTweens();
    popupPanel_.SetScale(0);
    // On real time, like the rest of the entrance, or a pause would leave nothing to press.
    const auto enter = [this] {
        Set(isAnnouncing_, false);
        LevelPopup::ShowFx();
    };
    active_.After(kAnnounceTime, enter, Clock::Real);
}

void ContinuePopup::OnClose() {
    if (level_.IsLevelStarted())
        level_.ads.ShowBannerAds();
}

void ContinuePopup::OnClickCoin() {
    // A failed payment leaves the offer open.
    if (!level_.resources.TryUseCoin(Price(), true)) {
        qInfo("Show popup thong bao khong du coin");
        return;
    }
    Report("UseCoin");
    Continue(amount_);
    Hide();
}

void ContinuePopup::OnClickVideo() {
    ShowRewardedVideo({}, [this] { OnVideoReward(); });
}

void ContinuePopup::OnVideoReward() {
    Report(level_.ads.bonusGoldAds > 0 ? "WatchVideoCoin" : "WatchVideoContinue");
    if (toggle_ == 0) {
        Continue(amount_);
        Hide();
    } else if (toggle_ > 0) {
        // The popup stays open, so that the coins can go towards the price.
        level_.resources.SetCoinQuantity(toggle_);
    }
}

void ContinuePopup::OnClickClose() {
    Hide();
    Report("Close");
    level_.DeclineContinue([this] { Offer(false); });
}

void ContinuePopup::Report(const QString& action) {
    level_.analytics.OnEvent(name_ + '_' + action);
}

} // namespace brivane

/*
 * Presents a win and pays for it. Show reports the level and starts the labels counting, but no
 * coin moves until Next or the bonus video calls NextLevel. That pays the coins, fills the piggy
 * bank once it is unlocked, tells the flow through RewardPaid that nothing is owed any more, and
 * goes home last. The level has been raised by then, so CurrentLevel here is one past the level
 * won.
 */
#include "level/end/UIWin.h"

#include "framework/bus/EventManager.h"
#include "framework/effects/VFXController.h"
#include "framework/requests/HomeRequests.h"
#include "framework/requests/PiggyBankRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/text/Helper.h"
#include "framework/user/UserController.h"
#include "store/ads/AdsController.h"
#include "store/analytics/AnalyticsController.h"
#include "store/analytics/AttributionTracking.h"
#include "store/notifications/NotificationController.h"

namespace brivane {
namespace {

constexpr int kAdsBonus = 200;
constexpr int kFirstLevelToAskForNotifications = 5;

// Matched against the raised level: winning level 2 makes it 3 and queues the first entry.
constexpr std::array<std::pair<int, UITypeEvent>, 6> kPopupOfLevel{{
    {3, UITypeEvent::UIUnlockBoosterIngame},
    {6, UITypeEvent::UIUnlockBoosterIngame},
    {9, UITypeEvent::UIUnlockBoosterIngame},
    {10, UITypeEvent::UIPopupRate},
    {12, UITypeEvent::UIUnlockBoosterIngame},
    {15, UITypeEvent::UIUnlockBoosterPregame},
}};

} // namespace

void UIWin::Show() {
    // The win has already raised it.
    const int level = level_.user.CurrentLevel();
    level_.analytics.OnLevelEvent("Win_Level");
    level_.attribution.LogCompleteLevel(level);

    Set(txtLevel_, QString("Level %1").arg(level));
    CountUp(txtCoinReward_, coinReward_, false);
    CountUp(txtPiggyReward_, WinReward::kPiggyMultiple * coinReward_, false);
    CountUp(txtAdsBonusReward_, kAdsBonus, true);
    LevelPopup::Show();

    if (level >= kFirstLevelToAskForNotifications)
        level_.notifications.RequestAuthNoti();
}

// The tween keeps a reference to `label`, so pass a member, never a local.
void UIWin::CountUp(QString& label, int to, bool isBonus) {
    Set(label, QString());
    active_.Play(Helper::TweenCountNumberText([this, &label](const QString& text) { Set(label, text); }, 0,
                                              to, 0.5, isBonus));
}

void UIWin::OnClickNext() {
    NextLevel(0);
    // Minus one gives the level just won.
    level_.ads.ShowInterstitial(level_.user.CurrentLevel() - 1);
    level_.analytics.OnEvent("UIWin_Next");
}

void UIWin::OnClickAdsBonus() {
    ShowRewardedVideo("WatchVideo_Win_Coin_Bonus", [this] {
        NextLevel(kAdsBonus);
        level_.analytics.OnEvent("UIWin_WatchVideo_Next");
    });
}

// The video's bonus goes to coins only: with 53 coins won and 200 for the video, 253 are paid, and
// the piggy bank still gets 3 * 53 = 159.
void UIWin::NextLevel(int bonusCoins) {
    QueueHomePopups();
    const int coinsBefore = level_.resources.GetCoinQuantity();
    level_.resources.SetCoinQuantity(coinReward_ + bonusCoins);
    FlyCoinsHome(coinsBefore, "NextLevel");
    if (level_.user.IsPiggyBankUnlocked())
        FillPiggyBank();
    // Only after the payment: the flow answers by forgetting the saved debt, which the next start
    // would otherwise pay again.
    level_.RewardPaid();
    level_.GoBackToHome();
}

void UIWin::QueueHomePopups() {
    for (const auto& [level, popup] : kPopupOfLevel)
        if (level == level_.user.CurrentLevel())
            level_.home.QueuePopup(popup);
}

void UIWin::FillPiggyBank() {
    PiggyBankRequests& bank = level_.piggyBank;
    const int before = bank.PiggyCoin();
    bank.AddCoinToPiggyBank(WinReward::kPiggyMultiple * coinReward_);
    level_.bus.Broadcast(SetupPiggyCoinTextAnimationHomeEvent{.previousValue = before,
                                                              .currentValue = bank.PiggyCoin(),
                                                              .firstPlayAnimation = true},
                         "NextLevel");
    level_.vfx.PlayFlyingPiggyCoin3DLobby();
}

} // namespace brivane

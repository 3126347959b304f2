/*
 * Handles the loss of a level and the three ways off the lose screen. Showing it ends the streak
 * at once, so any continue has to be settled before. Replay costs a heart, while keeping the
 * reward and closing both go home.
 */
#include "level/end/UILose.h"

#include "framework/requests/HomeRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/user/PlayerDataManager.h"
#include "framework/user/UserController.h"
#include "store/ads/AdsController.h"
#include "store/analytics/AnalyticsController.h"

namespace brivane {

void UILose::Show() {
    level_.analytics.OnLevelEvent("Lose_Level");
    LevelPopup::Show();
    level_.playerData.IncreaseWinstreak(0);
}

void UILose::OnClickReplay() {
    // Without a heart the screen stays, and no ad or replay follows.
    if (!level_.resources.TryConsumeHeart(true))
        return;
    HideQuietly();
    level_.ads.ShowInterstitial(level_.user.CurrentLevel());
    level_.Replay();
    level_.analytics.OnEvent("UILose_Replay");
}

void UILose::OnClickKeepIt() {
    ShowRewardedVideo("WatchVideo_Keep_Lose_Reward", [this] { OnRewardKeepIt(); });
}

void UILose::OnRewardKeepIt() {
    level_.analytics.OnEvent("UILose_Keepit");
    // Read before the payment, as the counter's starting value.
    const int coinsBefore = level_.resources.GetCoinQuantity();
    level_.resources.SetCoinQuantity(CoinLose());
    level_.resources.SetResourceQuantity(HeartLose(), ResourceType::HEART);
    FlyCoinsHome(coinsBefore, "OnRewardKeepIt");
    level_.GoBackToHome();
}

void UILose::OnClickClose() {
    level_.home.ClearCollectedTargetTrack();
    Hide();
    level_.GoBackToHome();
    level_.ads.ShowInterstitial(level_.user.CurrentLevel());
    level_.analytics.OnEvent("UILose_Close");
}

} // namespace brivane

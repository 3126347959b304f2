#include "level/end/UILose.h"

#include "framework/requests/HomeRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/save/PlayerDataManager.h"
#include "framework/user/UserController.h"
#include "store/StoreModule.h"

namespace brivane {

void UILose::Show() {
    level_.store.analytics.OnLevelEvent("Lose_Level");
    LevelPopup::Show();
    services_.playerData.IncreaseWinstreak(0);
}

void UILose::OnClickReplay() {
    if (!services_.resources.TryConsumeHeart(true))
        return;
    HideQuietly();
    level_.store.ads.ShowInterstitial(services_.user.CurrentLevel());
    level_.Replay();
    level_.store.analytics.OnEvent("UILose_Replay");
}

void UILose::OnClickKeepIt() {
    ShowRewardedVideo("WatchVideo_Keep_Lose_Reward", [this] { OnRewardKeepIt(); });
}

void UILose::OnRewardKeepIt() {
    level_.store.analytics.OnEvent("UILose_Keepit");
    const int coinsBefore = services_.resources.GetCoinQuantity();
    services_.resources.SetCoinQuantity(CoinLose());
    services_.resources.SetResourceQuantity(HeartLose(), ResourceType::HEART);
    FlyCoinsHome(coinsBefore, "OnRewardKeepIt");
    level_.GoBackToHome();
}

void UILose::OnClickClose() {
    services_.home.ClearCollectedTargetTrack();
    Hide();
    level_.GoBackToHome();
    level_.store.ads.ShowInterstitial(services_.user.CurrentLevel());
    level_.store.analytics.OnEvent("UILose_Close");
}

} // namespace brivane

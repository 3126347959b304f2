/*
 * Confirms leaving a level: Setup prepares what the popup shows as lost and what runs on quitting,
 * and giving up then takes the level home and resets the streak.
 */
#include "level/end/PopupQuit.h"

#include "framework/scenes/SceneController.h"
#include "framework/user/PlayerDataManager.h"
#include "store/analytics/AnalyticsController.h"

namespace brivane {

void PopupQuit::Setup(int diceLose, std::function<void()> actionQuit) {
    Set(diceLose_, diceLose);
    Set(heartLose_, level_.resources.IsResourceCurrentlyInfinite(ResourceType::HEART)
                        ? 0
                        : GameResourceManager::kHeartsPerPlay);
    actionQuit_ = std::move(actionQuit);
    level_.analytics.OnEvent("PopupQuit_Show");
}

void PopupQuit::OnClickNo() {
    level_.analytics.OnEvent("PopupQuit_NoQuit");
    Hide();
}

void PopupQuit::OnClickGiveUp() {
    Hide();
    // Runs while the level is still up, since GoBackToHome clears it.
    if (actionQuit_)
        actionQuit_();
    level_.GoBackToHome();
    level_.scenes.UnloadAndReloadGamePlayScene();
    level_.playerData.IncreaseWinstreak(0);
    level_.analytics.OnEvent("PopupQuit_Giveup");
}

} // namespace brivane

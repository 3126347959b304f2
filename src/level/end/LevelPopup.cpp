/*
 * Gives the level's popups two shared steps: a rewarded video tied to the popup's lifetime, and
 * the flight of paid coins to the home counter.
 */
#include "level/end/LevelPopup.h"

#include "framework/bus/EventManager.h"
#include "framework/effects/VFXController.h"
#include "framework/requests/HomeRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "store/ads/AdsController.h"

namespace brivane {

void LevelPopup::ShowRewardedVideo(const QString& placement, std::function<void()> onReward) {
    // The callback watches the lifetime without extending it, as onReward may point into a popup
    // that has closed.
    level_.ads.ShowRewardedVideo(placement, [showing = active_.GetLifetime(), onReward] {
        if (!showing.expired())
            onReward();
    });
}

// Call it after paying: the new total is read here, while coinsBefore has to be read before the
// payment.
void LevelPopup::FlyCoinsHome(int coinsBefore, const QString& caller) {
    level_.home.AddConsumableFxDuration(level_.vfx.GetLifeTimeFxFlyingLobby());
    level_.vfx.ResetVariables();
    level_.bus.Broadcast(SetupCoinTextAnimationHomeEvent{.previousValue = coinsBefore,
                                                         .currentValue = level_.resources.GetCoinQuantity(),
                                                         .firstPlayAnimation = true},
                         caller);
    level_.vfx.PlayFlyingCoin3DLobbyV2();
}

} // namespace brivane

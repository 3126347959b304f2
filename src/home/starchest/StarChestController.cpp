#include "home/starchest/StarChestController.h"

#include "engine/Saturate.h"
#include "framework/config/Bootstrap.h"
#include "framework/config/ConfigNode.h"
#include "framework/notifications/NotificationPopup.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/rewards/RewardPopups.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/user/UserController.h"

namespace brivane {

StarChestController::StarChestController(Services& services)
    : services_(services),
      config_(StarChestConfig::FromConfig(ConfigNode::Load("config/star_chest.json"))),
      menuBtn_(services),
      scope_(services.scheduler) {
    scope_.Listen(menuBtn_.Clicked, [this] { OpenChest(); });
}

void StarChestController::CheckUnlockStarChest() {
    menuBtn_.SetActive(services_.user.IsStarChestUnlocked());
    menuBtn_.UpdateButton(CurrentPoint(), RequiredPoints());
}

void StarChestController::AddPoints(int points) {
    if (!services_.user.IsStarChestUnlocked())
        return;
    services_.save.SetIntValue(SaveKey::STAR_CHEST_CURRENT_POINT, SaturatingAdd(CurrentPoint(), points));
    menuBtn_.UpdateButton(CurrentPoint(), RequiredPoints());
}

void StarChestController::OpenChest() {
    // A locked chest takes no payment, so it must give nothing.
    if (!services_.user.IsStarChestUnlocked())
        return;
    const int price = RequiredPoints();
    if (CurrentPoint() < price) {
        services_.message.Show("Not enough stars!");
        return;
    }
    services_.save.SetIntValue(SaveKey::STAR_CHEST_OPEN_CHEST_COUNT, SaturatingAdd(OpenChestCount(), 1));
    AddPoints(-price);

    const RewardData rewards = config_.DrawRewards(services_.random);
    services_.resources.ReceiveResourceReward(rewards, false, false);
    services_.rewards.ShowChestReward(rewards, false, ChestType::Star, 0);
}

int StarChestController::CurrentPoint() const {
    return services_.save.GetIntValue(SaveKey::STAR_CHEST_CURRENT_POINT);
}

int StarChestController::OpenChestCount() const {
    return services_.save.GetIntValue(SaveKey::STAR_CHEST_OPEN_CHEST_COUNT);
}

int StarChestController::RequiredPoints() const {
    const int last = static_cast<int>(config_.pointsRequired.size()) - 1;
    return config_.pointsRequired[std::clamp(OpenChestCount(), 0, last)];
}

} // namespace brivane

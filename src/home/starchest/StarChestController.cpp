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

StarChestController::StarChestController(const ViewServices& view, HomeMenu& menu, const UserController& user,
                                         SaveLoadGameData& save, NotificationPopup& message, Random& random,
                                         GameResourceManager& resources, RewardPopups& rewards)
    : user_(user),
      save_(save),
      message_(message),
      random_(random),
      resources_(resources),
      rewards_(rewards),
      config_(StarChestConfig::FromConfig(ConfigNode::Load("config/star_chest.json"))),
      menuBtn_(view, menu),
      scope_(view.scheduler) {
    scope_.Listen(menuBtn_.Clicked, [this] { OpenChest(); });
}

void StarChestController::CheckUnlockStarChest() {
    menuBtn_.SetActive(user_.IsStarChestUnlocked());
    menuBtn_.UpdateButton(CurrentPoint(), RequiredPoints());
}

void StarChestController::AddPoints(int points) {
    if (!user_.IsStarChestUnlocked())
        return;
    save_.SetIntValue(SaveKey::STAR_CHEST_CURRENT_POINT, SaturatingAdd(CurrentPoint(), points));
    menuBtn_.UpdateButton(CurrentPoint(), RequiredPoints());
}

void StarChestController::OpenChest() {
    // A locked chest takes no payment, so it must give nothing.
    if (!user_.IsStarChestUnlocked())
        return;
    const int price = RequiredPoints();
    if (CurrentPoint() < price) {
        message_.Show("Not enough stars!");
        return;
    }
    save_.SetIntValue(SaveKey::STAR_CHEST_OPEN_CHEST_COUNT, SaturatingAdd(OpenChestCount(), 1));
    AddPoints(-price);

    const RewardData rewards = config_.DrawRewards(random_);
    resources_.ReceiveResourceReward(rewards, false, false);
    rewards_.ShowChestReward(rewards, false, ChestType::Star, 0);
}

int StarChestController::CurrentPoint() const {
    return save_.GetIntValue(SaveKey::STAR_CHEST_CURRENT_POINT);
}

int StarChestController::OpenChestCount() const {
    return save_.GetIntValue(SaveKey::STAR_CHEST_OPEN_CHEST_COUNT);
}

int StarChestController::RequiredPoints() const {
    const int last = static_cast<int>(config_.pointsRequired.size()) - 1;
    return config_.pointsRequired[std::clamp(OpenChestCount(), 0, last)];
}

} // namespace brivane

/*
 * Keeps the star balance and the number of opened chests in the save, and shows the balance
 * against the current price on the home button. A click on that button runs OpenChest, which takes
 * the price and then draws, grants and shows the rewards. The price is looked up by the open
 * count, so counting a chest also moves the price on.
 */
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

StarChestController::StarChestController(const ViewServices& view, const ProgressServices& progress,
                                         const RewardServices& reward, NotificationPopup& message,
                                         Random& random)
    : progress_(progress),
      reward_(reward),
      message_(message),
      random_(random),
      config_(StarChestConfig::FromConfig(ConfigNode::Load("config/star_chest.json"))),
      menuBtn_(view, progress.homeMenu),
      scope_(view.scheduler) {
    scope_.Listen(menuBtn_.Clicked, [this] { OpenChest(); });
}

void StarChestController::CheckUnlockStarChest() {
    menuBtn_.SetActive(progress_.user.IsStarChestUnlocked());
    menuBtn_.UpdateButton(CurrentPoint(), RequiredPoints());
}

void StarChestController::AddPoints(int points) {
    if (!progress_.user.IsStarChestUnlocked())
        return;
    progress_.save.SetIntValue(SaveKey::STAR_CHEST_CURRENT_POINT, SaturatingAdd(CurrentPoint(), points));
    menuBtn_.UpdateButton(CurrentPoint(), RequiredPoints());
}

void StarChestController::OpenChest() {
    // A locked chest takes no payment, so it must give nothing.
    if (!progress_.user.IsStarChestUnlocked())
        return;
    // Read before the count goes up, because RequiredPoints then answers with the next chest's
    // price.
    const int price = RequiredPoints();
    if (CurrentPoint() < price) {
        message_.Show("Not enough stars!");
        return;
    }
    // Raised before the payment, so that the button redrawn by AddPoints already shows the next
    // price.
    progress_.save.SetIntValue(SaveKey::STAR_CHEST_OPEN_CHEST_COUNT, SaturatingAdd(OpenChestCount(), 1));
    AddPoints(-price);

    // Drawn once and used twice, so that the popup shows exactly what was granted.
    const RewardData rewards = config_.DrawRewards(random_);
    reward_.resources.ReceiveResourceReward(rewards, false, false);
    reward_.rewards.ShowChestReward(rewards, false, ChestType::Star, 0);
}

int StarChestController::CurrentPoint() const {
    return progress_.save.GetIntValue(SaveKey::STAR_CHEST_CURRENT_POINT);
}

int StarChestController::OpenChestCount() const {
    return progress_.save.GetIntValue(SaveKey::STAR_CHEST_OPEN_CHEST_COUNT);
}

int StarChestController::RequiredPoints() const {
    const int last = static_cast<int>(config_.pointsRequired.size()) - 1;
    // With prices 10, 20 and 30, the first chest costs 10, and the third and all later ones cost
    // 30. The list must hold at least one price.
    return config_.pointsRequired[std::clamp(OpenChestCount(), 0, last)];
}

} // namespace brivane

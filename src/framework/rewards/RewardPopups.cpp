#include "framework/rewards/RewardPopups.h"

#include "framework/resources/GameResourceManager.h"

namespace brivane {

RewardPopups::RewardPopups(Services& services)
    : popupReward_(services, services.resources, services.bootstrap),
      popupChestReward_(services, services.resources, services.bootstrap, services.bus),
      chestInfoBubble_(services, services.resources, services.bootstrap, services.app),
      scope_(services.scheduler) {
    scope_.Listen(services.resources.OnShowReward,
                  [this](const RewardData& data, bool fallback) { ShowReward(data, fallback); });
}

RewardPopup& RewardPopups::ShowReward(const RewardData& data, bool fallback) {
    popupReward_.Show();
    popupReward_.InitPopup(data, fallback, true);
    return popupReward_;
}

OpenChestPopup& RewardPopups::ShowChestReward(const RewardData& data, bool fallback, ChestType chestType,
                                              int chestId) {
    popupChestReward_.Show();
    popupChestReward_.InitOpenChestPopup(data, fallback, chestType, chestId);
    return popupChestReward_;
}

} // namespace brivane

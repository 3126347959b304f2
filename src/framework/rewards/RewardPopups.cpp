/*
 * Owns the reward popups and fills them, either at a caller's request or when the resource manager
 * raises `OnShowReward`. Each popup object is used again for every request, so a new one replaces
 * the contents of the last.
 */
#include "framework/rewards/RewardPopups.h"

#include "framework/resources/GameResourceManager.h"

namespace brivane {

RewardPopups::RewardPopups(const ViewServices& view, GameResourceManager& resources,
                           const Bootstrap& bootstrap, EventManager& bus, AppEvents& app)
    : popupReward_(view, resources, bootstrap),
      popupChestReward_(view, resources, bootstrap, bus),
      chestInfoBubble_(view, resources, bootstrap, app),
      scope_(view.scheduler) {
    scope_.Listen(resources.OnShowReward,
                  [this](const RewardData& data, bool fallback) { ShowReward(data, fallback); });
}

RewardPopup& RewardPopups::ShowReward(const RewardData& data, bool fallback) {
    popupReward_.Show();
    // This drops the close handlers set earlier, so a caller adds its own to the returned popup,
    // after this call.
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

#pragma once

#include "framework/rewards/ChestInfoBubble.h"
#include "framework/rewards/OpenChestPopup.h"

namespace brivane {

/// The three ways in which any feature shows rewards. They only show; granting is the caller's.
class RewardPopups {
public:
    RewardPopups(const ViewServices& view, GameResourceManager& resources, const Bootstrap& bootstrap,
                 EventManager& bus, AppEvents& app);

    RewardPopup& ShowReward(const RewardData& data, bool fallback);
    OpenChestPopup& ShowChestReward(const RewardData& data, bool fallback, ChestType chestType, int chestId);
    void ShowChestInfo(Vec2 position, const RewardData& rewards) { chestInfoBubble_.Show(position, rewards); }

private:
    RewardPopup popupReward_;
    OpenChestPopup popupChestReward_;
    ChestInfoBubble chestInfoBubble_;
    Scope scope_;
};

} // namespace brivane

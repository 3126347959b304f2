#include "events/tower/WinStreakFloorItem.h"

#include "events/tower/WinStreakEventController.h"
#include "framework/effects/VFXController.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/rewards/RewardItem.h"
#include "framework/rewards/RewardPopups.h"
#include "framework/save/SaveLoadGameData.h"

namespace brivane {

WinStreakFloorItem::WinStreakFloorItem(const ViewServices& view, const Uses& uses,
                                       const WinStreakEventController& tower, int floorIndex)
    : ViewModel(view),
      uses_(uses),
      tower_(tower),
      floorIndex_(floorIndex),
      reward_(tower.Config().RewardOfFloor(floorIndex)) {}

void WinStreakFloorItem::ShowChestInfo(QPointF position) {
    uses_.rewards.ShowChestInfo(ToVec2(position), reward_);
}

void WinStreakFloorItem::ClaimReward(QPointF position) {
    if (reward_.Count() == 0 || !IsReached() || IsClaimed())
        return;
    uses_.save.SetWinStreakEventRewardStatus(floorIndex_, true);
    uses_.resources.ReceiveResourceReward(reward_, IsTop(), false);
    if (!IsTop())
        uses_.vfx.SpawnFlyUpRewardItemFX(ToVec2(position), reward_);
    UpdateUI();
}

bool WinStreakFloorItem::IsTop() const {
    return floorIndex_ == tower_.HighestPossibleStreak();
}

QString WinStreakFloorItem::Sprite() const {
    if (IsTop())
        return "art/tower/top";
    return floorIndex_ % 3 == 1 ? "art/tower/floor_banner" : "art/tower/floor_window";
}

QVariantList WinStreakFloorItem::Rewards() const {
    return RewardItem::ListOf(uses_.resources, uses_.bootstrap, reward_);
}

bool WinStreakFloorItem::IsReached() const {
    return tower_.HighestStreak() >= floorIndex_;
}

bool WinStreakFloorItem::IsClaimed() const {
    return uses_.save.GetWinStreakEventRewardStatus(floorIndex_);
}

} // namespace brivane

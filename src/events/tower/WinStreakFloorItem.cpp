/*
 * Presents one tower floor and pays its prize once. The prize is looked up at construction, while
 * the reached and claimed states are read live from the controller and the save, so UpdateUI only
 * has to announce a change. A claim marks the floor, pays, plays the effect and then refreshes the
 * view.
 */
#include "events/tower/WinStreakFloorItem.h"

#include "events/tower/WinStreakEventController.h"
#include "framework/effects/VFXController.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/rewards/RewardItem.h"
#include "framework/rewards/RewardPopups.h"
#include "framework/save/SaveLoadGameData.h"

namespace brivane {

WinStreakFloorItem::WinStreakFloorItem(const ViewServices& view, const RewardServices& reward,
                                       SaveLoadGameData& save, const WinStreakEventController& tower,
                                       int floorIndex)
    : ViewModel(view),
      rewardServices_(reward),
      save_(save),
      tower_(tower),
      floorIndex_(floorIndex),
      reward_(tower.Config().RewardOfFloor(floorIndex)) {}

void WinStreakFloorItem::ShowChestInfo(QPointF position) {
    rewardServices_.rewards.ShowChestInfo(ToVec2(position), reward_);
}

void WinStreakFloorItem::ClaimReward(QPointF position) {
    // Plain floors have an empty reward, so they stop here and never get a claim mark.
    if (reward_.Count() == 0 || !IsReached() || IsClaimed())
        return;
    // Once the mark is set, a repeated call is turned away by the check above.
    save_.SetWinStreakEventRewardStatus(floorIndex_, true);
    rewardServices_.resources.ReceiveResourceReward(reward_, IsTop(), false);
    // The top prize gets no fly-up effect here; the payment call is told that it is the top
    // instead.
    if (!IsTop())
        rewardServices_.vfx.SpawnFlyUpRewardItemFX(ToVec2(position), reward_);
    UpdateUI();
}

bool WinStreakFloorItem::IsTop() const {
    return floorIndex_ == tower_.HighestPossibleStreak();
}

// The top is tested first and wins over the pattern. Below it the banner falls on floors 1, 4, 7
// and so on, the window on the others.
QString WinStreakFloorItem::Sprite() const {
    if (IsTop())
        return "art/tower/top";
    return floorIndex_ % 3 == 1 ? "art/tower/floor_banner" : "art/tower/floor_window";
}

QVariantList WinStreakFloorItem::Rewards() const {
    return RewardItem::ListOf(rewardServices_.resources, rewardServices_.bootstrap, reward_);
}

// Goes by the highest streak, not the current one, so a loss does not take a reached prize away.
bool WinStreakFloorItem::IsReached() const {
    return tower_.HighestStreak() >= floorIndex_;
}

// Opening the event clears this mark for the milestone floors.
bool WinStreakFloorItem::IsClaimed() const {
    return save_.GetWinStreakEventRewardStatus(floorIndex_);
}

} // namespace brivane

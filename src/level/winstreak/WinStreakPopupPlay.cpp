/*
 * Fills the streak panel from the player's data and opens the explanation over it. Displaying
 * refreshes the streak, the marker and the icon, while DisplayingIntroduction loads the tier rows
 * and swaps the popup's panel for the explanation. Both take their rewards from the table that
 * WinStreakController has in use.
 */
#include "level/winstreak/WinStreakPopupPlay.h"

#include "framework/save/PlayerDataManager.h"
#include "level/prelevel/SelectBoosterPopup.h"
#include "level/winstreak/WinStreakController.h"

namespace brivane {

WinStreakPopupPlay::WinStreakPopupPlay(Services& services, const WinStreakController& winStreak,
                                       SelectBoosterPopup& popup)
    : ViewModel(services), winStreak_(winStreak), popupPlaygame_(popup) {
    HideIntroduction();
}

void WinStreakPopupPlay::Displaying() {
    Set(winStreakChain_, services_.playerData.GetWinStreak());
    // Works on the streak just stored, as does the icon below, so the three values shown belong to
    // the same streak.
    UpdateMilestones(winStreakChain_);
    Set(rewardMilestone_, winStreak_.RewardData().GetIcon(winStreakChain_));
}

void WinStreakPopupPlay::DisplayingIntroduction() {
    const WinStreakRewardData& table = winStreak_.RewardData();
    std::vector<WinStreakTierRow> rows;
    for (const RewardTier& reward : table.rewards | std::views::take(WinStreakRewardData::kShownTiers))
        rows.push_back({reward.tier, reward.Icon});
    tiers_.Assign(std::move(rows));
    Set(thumbnail_, table.ThumbailIcon);

    popupPlaygame_.HidePanel();
    // Stops a tween left from an earlier opening, which would otherwise go on changing the scale
    // set next.
    information_.KillTweens();
    // Set before the node becomes active, so that it is first seen at half size and grows from
    // there.
    information_.SetScale(0.5f);
    information_.SetActive(true);
    scope_.Play(information_.ScaleTo(1, 0.25).SetEase(Ease::InOutBack));
}

QVariantList WinStreakPopupPlay::Milestones() {
    return WinStreakController::MilestoneList();
}

int WinStreakPopupPlay::MaxStreak() {
    return PlayerDataManager::kMaxWinStreak;
}

void WinStreakPopupPlay::ClosePopup() {
    popupPlaygame_.Show();
}

void WinStreakPopupPlay::UpdateMilestones(int streak) {
    // Only a lost streak puts the markers out.
    if (const int milestone = WinStreakController::MilestoneOf(streak); milestone > 0 || streak == 0)
        Set(milestone_, milestone);
}

} // namespace brivane

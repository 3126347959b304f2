/*
 * Fills the win-streak panel of the pre-level popup and runs the explanation that covers it.
 * Displaying refreshes the tiers, the streak, the lit marker and the reward picture.
 * DisplayingIntroduction swaps the popup's panel for the explanation, and ClosePopup returns by
 * way of the popup's own Show, which hides the explanation and calls Displaying again when the
 * streak is shown.
 */
#include "level/prelevel/WinStreakPopupPlay.h"

#include "framework/user/PlayerDataManager.h"
#include "level/prelevel/SelectBoosterPopup.h"
#include "level/winstreak/WinStreakController.h"

namespace brivane {

WinStreakPopupPlay::WinStreakPopupPlay(const ViewServices& view, const PlayerDataManager& playerData,
                                       const WinStreakController& winStreak, SelectBoosterPopup& popup)
    : ViewModel(view),
      playerData_(playerData),
      winStreak_(winStreak),
      popupPlaygame_(popup),
      initInfoStreakPopupPlaygame_(winStreak),
      winStreakInformation_(winStreak) {
    HideIntroduction();
}

void InitWinStreakData::Initialize() {
    const WinStreakRewardData& table = winStreak_.RewardData();
    // The configuration guarantees the tiers that are shown.
    std::array<int, WinStreakRewardData::kShownTiers> tiers{};
    QStringList icons;
    for (int i = 0; i < WinStreakRewardData::kShownTiers; ++i) {
        // The checked access throws if the table holds fewer tiers than are shown.
        tiers[i] = table.rewards.at(i).tier;
        icons << table.rewards.at(i).Icon;
    }
    // The new values are gathered in locals and compared first, so an unchanged table does not
    // make the view refresh.
    if (tiers == tiers_ && icons == icons_ && table.ThumbailIcon == imgThumbnail_)
        return;
    tiers_ = tiers;
    icons_ = std::move(icons);
    imgThumbnail_ = table.ThumbailIcon;
    emit changed();
}

void WinStreakPopupPlay::Displaying() {
    // Each showing, since a remote setting may have changed the table since the last.
    initInfoStreakPopupPlaygame_.Initialize();
    Set(winStreakChain_, playerData_.GetWinStreak());
    UpdateMilestones(winStreakChain_);
    Set(rewardMilestone_, winStreak_.RewardData().GetIcon(winStreakChain_));
}

void WinStreakPopupPlay::DisplayingIntroduction() {
    winStreakInformation_.Initialize();
    popupPlaygame_.HidePanel();
    // A scaling still under way from an earlier opening would work against the new one, so it ends
    // before the panel is set to half size and grown to full size.
    information_.KillTweens();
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

/*
 * Shows the streak at stake and sends either answer to the callback that Warn was given. The
 * streak is read at each Warn, and the milestone and thumbnail are worked out from that value.
 */
#include "level/end/PopupWarningWinStreak.h"

#include "framework/user/PlayerDataManager.h"
#include "level/winstreak/WinStreakController.h"

namespace brivane {

void PopupWarningWinStreak::Warn(std::function<void()> actionGiveUp, std::function<void()> actionClose) {
    actionGiveUp_ = std::move(actionGiveUp);
    actionClose_ = std::move(actionClose);
    Set(streak_, level_.playerData.GetWinStreak());
    Show();
}

int PopupWarningWinStreak::Milestone() const {
    return WinStreakController::MilestoneOf(streak_);
}

QVariantList PopupWarningWinStreak::Milestones() {
    return WinStreakController::MilestoneList();
}

int PopupWarningWinStreak::MaxStreak() {
    return PlayerDataManager::kMaxWinStreak;
}

QString PopupWarningWinStreak::Thumbnail() const {
    return winStreak_.RewardData().GetIcon(streak_);
}

// Takes the action by value, so that an action that calls Warn again can't destroy itself while it
// runs.
void PopupWarningWinStreak::HideThen(std::function<void()> action) {
    Hide();
    if (action)
        action();
}

} // namespace brivane

/*
 * Moves the player up and down the tower as levels are won, lost or continued. The current,
 * highest and last displayed floors are kept in the save, where the popup and its floor items read
 * them through this class. Opening the event resets them along with the claim marks.
 */
#include "events/tower/WinStreakEventController.h"

#include "framework/save/SaveLoadGameData.h"
#include "framework/user/UserController.h"

namespace brivane {

WinStreakEventController::WinStreakEventController(const Uses& uses, const RewardServices& reward,
                                                   const WinStreakEventConfig& config,
                                                   StartEventPopup& startPopup)
    : EventController(uses, config, startPopup, {"WinStreakEventButton", "art/tower/emblem", 4}),
      config_(config),
      popup_(uses.view, uses.progress, reward, *this) {}

void WinStreakEventController::Start() {
    EventController::Start();
    ToggleEventButton(uses_.progress.user.IsWinStreakEventUnlocked());
}

void WinStreakEventController::OpenEvent() {
    EventController::OpenEvent();
    // Must precede MarkProgressShown, which copies the current streak; otherwise the popup would
    // replay a move from the old floor.
    SetCurrentStreak(0);
    SaveCount(SaveKey::WINSTREAK_EVENT_HIGHEST_STREAK, 0);
    MarkProgressShown();
    for (const WinStreakEventRewardData& milestone : config_.rewardMilestones)
        uses_.progress.save.SetWinStreakEventRewardStatus(milestone.streakRequired, false);
}

void WinStreakEventController::OnPlayerWinLevel() {
    // Comes before the check for the top, so a win there still marks the event as started.
    SetEventStarted(true);
    if (IsAtTop())
        return;
    SetCurrentStreak(CurrentStreak() + 1);
    // Reads back the streak just saved. With a streak of 4 and a best of 6, a win gives 5 and
    // leaves the best at 6.
    SaveCount(SaveKey::WINSTREAK_EVENT_HIGHEST_STREAK, std::max(HighestStreak(), CurrentStreak()));
}

// The highest streak is untouched, so prizes already reached stay claimable. At the top a loss
// changes nothing.
void WinStreakEventController::OnPlayerLoseLevel() {
    if (IsAtTop())
        return;
    savedStreak_ = CurrentStreak();
    SetCurrentStreak(0);
}

// Undoes the loss just before it: a fall from 5 to 0 goes back to 5. The exchange empties
// savedStreak_, so each loss can be undone once.
void WinStreakEventController::OnPlayerContinueLevel() {
    if (!IsAtTop())
        SetCurrentStreak(std::exchange(savedStreak_, 0));
}

} // namespace brivane

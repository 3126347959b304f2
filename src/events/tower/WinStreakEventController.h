#pragma once

#include "events/scheduler/EventController.h"
#include "events/tower/WinStreakEventConfig.h"
#include "events/tower/WinStreakEventPopup.h"

namespace brivane {

/// The tower: a floor up for every win, back to the ground for a loss. It keeps a streak of its own, apart
/// from the one behind the pre-level bonus.
class WinStreakEventController final : public EventController {
public:
    /// Its floors show and pay their prizes with `reward`.
    WinStreakEventController(const Uses& uses, const RewardServices& reward,
                             const WinStreakEventConfig& config, StartEventPopup& startPopup);

    void Start() override;
    void OpenEvent() override;
    void OnPlayerWinLevel() override;
    void OnPlayerLoseLevel() override;
    void OnPlayerContinueLevel() override;
    WinStreakEventPopup& PopupEvent() override { return popup_; }

    const WinStreakEventConfig& Config() const { return config_; }
    int HighestPossibleStreak() const { return config_.rewardMilestones.back().streakRequired; }
    int CurrentStreak() const { return SavedFloor(SaveKey::WINSTREAK_EVENT_CURRENT_STREAK); }
    int HighestStreak() const { return SavedFloor(SaveKey::WINSTREAK_EVENT_HIGHEST_STREAK); }
    int LastDisplayStreak() const { return SavedFloor(SaveKey::WINSTREAK_EVENT_LAST_DISPLAY_STREAK); }

    void MarkProgressShown() { SaveCount(SaveKey::WINSTREAK_EVENT_LAST_DISPLAY_STREAK, CurrentStreak()); }

private:
    int SavedFloor(SaveKey key) const { return SavedCount(key, HighestPossibleStreak()); }
    /// The top is kept for the rest of the opening.
    bool IsAtTop() const { return CurrentStreak() == HighestPossibleStreak(); }
    void SetCurrentStreak(int streak) { SaveCount(SaveKey::WINSTREAK_EVENT_CURRENT_STREAK, streak); }

    const WinStreakEventConfig& config_;
    /// As it was before the last lost level.
    int savedStreak_ = 0;
    WinStreakEventPopup popup_;
};

} // namespace brivane

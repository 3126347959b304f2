#pragma once

#include "engine/WallClock.h"
#include "framework/ui/MenuButton.h"
#include "home/daily/DailyRewardData.h"
#include "home/daily/DailyRewardUI.h"

namespace brivane {

struct Services;

/// The daily reward's 24-hour cycle, its popup and its home button.
class DailyRewardManager {
public:
    /// The button shows from this level; the cycle runs from the next.
    static constexpr int LEVEL_UNLOCK = 3;

    DailyRewardManager(Services& services, StoreModule& store);

    void Start();
    void ShowPanel() { popup_.Show(); }
    void UpdateButton();

    DailyRewardData& Data() { return data_; }
    /// Nothing before the first cycle has begun.
    std::optional<TimeSpan> TimeLeft() const { return timing_; }

private:
    bool IsUnlocked() const;
    Routine WaitForUnlock();
    void Timing();
    void Countdown();
    Routine RequestPopup();
    void ResetDaily();
    DateTime ReadStart();
    void SaveStart(DateTime start);

    Services& services_;
    DailyRewardData data_;
    std::optional<TimeSpan> timing_;
    DailyRewardUI popup_;
    MenuButton menuButton_;
    Scope scope_;
};

} // namespace brivane

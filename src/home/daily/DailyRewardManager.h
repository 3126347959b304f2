#pragma once

#include "engine/WallClock.h"
#include "framework/ui/MenuButton.h"
#include "framework/ui/ProgressServices.h"
#include "home/daily/DailyRewardData.h"
#include "home/daily/DailyRewardUI.h"

namespace brivane {

class SceneController;
struct HomeRequests;

/// The daily reward's 24-hour cycle, its popup and its home button.
class DailyRewardManager {
public:
    /// The button shows from this level; the cycle runs from the next.
    static constexpr int LEVEL_UNLOCK = 3;

    /// `view` builds the popup and the button. The cycle is kept in the progress's save and counted on its
    /// clock; `rows` builds the popup's rows, whose bus and saved claims the cycle shares.
    DailyRewardManager(const ViewServices& view, const ProgressServices& progress,
                       const DailyRewardMilestone::Uses& rows, const SceneController& scenes,
                       HomeRequests& home, NotificationManager& toasts);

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

    const ProgressServices progress_;
    const SceneController& scenes_;
    HomeRequests& home_;
    DailyRewardData data_;
    std::optional<TimeSpan> timing_;
    DailyRewardUI popup_;
    MenuButton menuButton_;
    Scope scope_;
};

} // namespace brivane

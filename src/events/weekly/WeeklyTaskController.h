#pragma once

#include "events/weekly/WeeklyTaskConfig.h"
#include "events/weekly/WeeklyTaskPopup.h"
#include "framework/effects/RewardServices.h"
#include "framework/save/SavedRecords.h"
#include "framework/ui/MenuButton.h"
#include "framework/ui/ProgressServices.h"

namespace brivane {

class GameResourceManager;
class UserController;
struct HomeRequests;

/// What the tasks are told of a won level.
struct WonLevel {
    bool isHard = false;
    bool isOnStreak = false;
    int movesLeft = 0;
    int jelliesCollected = 0;
};

/// Tasks that start over every Monday. They pay stars, and the stars open chests.
class WeeklyTaskController {
public:
    /// What the tasks use.
    struct Uses {
        ViewServices view;
        ProgressServices progress;
        RewardServices reward;
        HomeRequests& home;
    };

    WeeklyTaskController(const Uses& uses, WeeklyTaskConfig config);

    void CheckUpdateWeeklyTasks();
    void CheckToggleNotice();
    void UpdateTaskProgress(int taskId, int value);
    void CountWin(const WonLevel& win);
    bool TryClaimWeeklyReward(int index);

    const WeeklyTaskConfig& Config() const { return config_; }
    int TaskCount() const { return static_cast<int>(config_.taskInfos.size()); }
    int ChestCount() const { return static_cast<int>(config_.weeklyRewards.size()); }
    int HighestRewardRequiredStars() const { return config_.weeklyRewards.back().starRequired; }
    RewardState ChestState(int index) const;
    int ThisWeekStars() const;
    int LastDisplayStars() const;
    void SetLastDisplayStars(int stars);
    DateTime EndTime() const;

    WeeklyTaskPopup popup;

private:
    /// The next Monday at midnight after `at`'s day, a week ahead on a Monday.
    static DateTime EndOfWeekOf(DateTime at);
    void InitNewWeeklyTasks();
    void QueuePopup();
    /// Whether a task that is paid, or one that is not, was last shown short of its target.
    bool HasTaskShownUnfinished(bool paid) const;

    const Uses uses_;
    WeeklyTaskConfig config_;
    MenuButton menuBtn_;
    Scope scope_;
};

} // namespace brivane

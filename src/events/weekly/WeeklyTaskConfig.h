#pragma once

#include "framework/resources/RewardData.h"

namespace brivane {

/// What a task counts.
enum class WeeklyGoal {
    /// Nothing but the one step that the first task is given when a week begins.
    CheckIn,
    Wins,
    HardWins,
    /// Wins that follow a win.
    StreakWins,
    MovesLeft,
    JelliesCollected,
};

struct WeeklyTaskInfo {
    QString description;
    int targetNumber = 1;
    int starReward = 0;
    QString iconSprite;
    WeeklyGoal goal = WeeklyGoal::Wins;
};

struct WeeklyTaskReward {
    RewardData rewards;
    int starRequired = 0;
};

struct WeeklyTaskConfig {
    static WeeklyTaskConfig FromConfig(const ConfigNode& node);

    /// A task's id is its index.
    std::vector<WeeklyTaskInfo> taskInfos;
    /// By rising stars.
    std::vector<WeeklyTaskReward> weeklyRewards;
};

} // namespace brivane

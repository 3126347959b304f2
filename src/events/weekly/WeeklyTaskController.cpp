#include "events/weekly/WeeklyTaskController.h"

#include "engine/Saturate.h"
#include "framework/config/Bootstrap.h"
#include "framework/requests/HomeRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/rewards/RewardPopups.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/text/GlobalFunction.h"
#include "framework/user/UserController.h"

namespace brivane {

namespace {

int ProgressFrom(const WonLevel& win, WeeklyGoal goal) {
    switch (goal) {
    case WeeklyGoal::Wins:
        return 1;
    case WeeklyGoal::HardWins:
        return win.isHard ? 1 : 0;
    case WeeklyGoal::StreakWins:
        return win.isOnStreak ? 1 : 0;
    case WeeklyGoal::MovesLeft:
        return win.movesLeft;
    case WeeklyGoal::JelliesCollected:
        return win.jelliesCollected;
    case WeeklyGoal::CheckIn:
        break;
    }
    return 0;
}

} // namespace

WeeklyTaskController::WeeklyTaskController(const ViewServices& view, const Parts& parts,
                                           WeeklyTaskConfig config)
    : popup(view, parts.clock, parts.save, parts.bootstrap, parts.rewards, *this),
      parts_(parts),
      config_(std::move(config)),
      menuBtn_(parts.view, parts.homeMenu, "WeeklyTaskMenuButton", "art/weekly/icon", {MenuSide::Right, 1}),
      scope_(parts.view.scheduler) {
    menuBtn_.SetCaption("Tasks");
    scope_.Listen(menuBtn_.Clicked, [this] { popup.Show(); });
}

void WeeklyTaskController::CheckUpdateWeeklyTasks() {
    const bool isUnlocked = parts_.user.IsWeeklyTaskUnlocked();
    menuBtn_.SetActive(isUnlocked);
    if (!isUnlocked)
        return;
    if (EndTime() <= parts_.clock.Now())
        return InitNewWeeklyTasks();
    CheckToggleNotice();
    if (parts_.home.HasPlayedInGame() && HasTaskShownUnfinished(false))
        QueuePopup();
}

void WeeklyTaskController::QueuePopup() {
    // It takes its turn with the other popups that greet a returning player, so two never show at once.
    HomeRequests& home = parts_.home;
    home.AddHomeDisplayAction([this, &home] {
        if (popup.IsActive() || !HasTaskShownUnfinished(false))
            return home.OnCompleteCurrentHomeDisplayAction();
        popup.Show([&home] { home.OnCompleteCurrentHomeDisplayAction(); });
    });
}

void WeeklyTaskController::CheckToggleNotice() {
    bool hasNews = HasTaskShownUnfinished(true);
    for (int chest = 0; chest < ChestCount(); ++chest)
        hasNews |= ChestState(chest) == RewardState::Claimable;
    menuBtn_.SetBadge(hasNews ? "!" : "");
}

void WeeklyTaskController::UpdateTaskProgress(int taskId, int value) {
    if (!parts_.user.IsWeeklyTaskUnlocked())
        return;
    const WeeklyTaskInfo& info = config_.taskInfos.at(taskId);
    WeeklyTaskData task = parts_.save.GetTaskData(taskId);
    task.currentProgress = SaturatingAdd(task.currentProgress, value);
    if (!task.rewardReceived && task.currentProgress >= info.targetNumber) {
        task.rewardReceived = true;
        parts_.save.SetIntValue(SaveKey::WEEKLY_TASK_CURRENT_STAR,
                                SaturatingAdd(ThisWeekStars(), info.starReward));
        menuBtn_.SetBadge("!");
    }
    parts_.save.SetTaskData(taskId, task);
}

void WeeklyTaskController::CountWin(const WonLevel& win) {
    // Counted into a week that is over, the win would be wiped on the way home.
    if (EndTime() <= parts_.clock.Now())
        InitNewWeeklyTasks();
    for (int taskId = 0; taskId < TaskCount(); ++taskId)
        if (const int progress = ProgressFrom(win, config_.taskInfos[taskId].goal); progress > 0)
            UpdateTaskProgress(taskId, progress);
}

bool WeeklyTaskController::TryClaimWeeklyReward(int index) {
    if (ChestState(index) != RewardState::Claimable)
        return false;
    const RewardData& rewards = config_.weeklyRewards[index].rewards;
    parts_.resources.ReceiveResourceReward(rewards, false, false);
    parts_.rewards.ShowChestReward(rewards, false, ChestType::Race, WeeklyTaskChestItem::ChestId(index));
    parts_.save.SetIsWeeklyRewardClaimed(index, true);
    CheckToggleNotice();
    return true;
}

RewardState WeeklyTaskController::ChestState(int index) const {
    if (ThisWeekStars() < config_.weeklyRewards.at(index).starRequired)
        return RewardState::Locked;
    return parts_.save.GetIsWeeklyRewardClaimed(index) ? RewardState::Claimed : RewardState::Claimable;
}

int WeeklyTaskController::ThisWeekStars() const {
    return parts_.save.GetIntValue(SaveKey::WEEKLY_TASK_CURRENT_STAR);
}

int WeeklyTaskController::LastDisplayStars() const {
    return parts_.save.GetIntValue(SaveKey::WEEKLY_TASK_LAST_DISPLAY_STAR);
}

void WeeklyTaskController::SetLastDisplayStars(int stars) {
    parts_.save.SetIntValue(SaveKey::WEEKLY_TASK_LAST_DISPLAY_STAR, stars);
}

DateTime WeeklyTaskController::EndTime() const {
    return parts_.save.GetEndTimeValue(SaveKey::WEEKLY_TASK_ENDTIME, &EndOfWeekOf);
}

DateTime WeeklyTaskController::EndOfWeekOf(DateTime at) {
    return GlobalFunction::GetNextWeekday(StartOfDay(at), std::chrono::Monday);
}

void WeeklyTaskController::InitNewWeeklyTasks() {
    SaveLoadGameData& save = parts_.save;
    for (int taskId = 0; taskId < TaskCount(); ++taskId)
        save.SetTaskData(taskId, {});
    for (int chest = 0; chest < ChestCount(); ++chest)
        save.SetIsWeeklyRewardClaimed(chest, false);
    save.SetDateValue(SaveKey::WEEKLY_TASK_ENDTIME, EndOfWeekOf(parts_.clock.Now()));
    save.SetIntValue(SaveKey::WEEKLY_TASK_CURRENT_STAR, 0);
    SetLastDisplayStars(0);
    menuBtn_.SetBadge({});
    UpdateTaskProgress(0, 1);
}

bool WeeklyTaskController::HasTaskShownUnfinished(bool paid) const {
    for (int taskId = 0; taskId < TaskCount(); ++taskId)
        if (const WeeklyTaskData task = parts_.save.GetTaskData(taskId);
            task.rewardReceived == paid && task.lastDisplayProgress < config_.taskInfos[taskId].targetNumber)
            return true;
    return false;
}

} // namespace brivane

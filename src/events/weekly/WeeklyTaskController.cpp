/*
 * Runs the weekly cycle on top of the save data, which holds task progress, stars, claimed chests
 * and the end time. Won levels become task progress, finished tasks add stars, and the star count
 * decides which chests can be claimed. Both the home check and a counted win compare the end time
 * with the clock first and start a new week if it has passed. The menu badge and the queued popup
 * follow from the gap between what was saved and what was last shown.
 */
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

// Turns one win into steps for a goal; 0 means the win does not count. CheckIn gets nothing here
// because its step is given when a week is set up.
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

// The popup is built before config_ is filled, as members are built in the order they are
// declared. It may therefore keep the reference to this controller but must not read the config
// until it is shown.
WeeklyTaskController::WeeklyTaskController(const Uses& uses, WeeklyTaskConfig config)
    : popup(uses.view, uses.progress.clock, uses.progress.save, uses.reward.bootstrap, uses.reward.rewards,
            *this),
      uses_(uses),
      config_(std::move(config)),
      menuBtn_(uses.view, uses.progress.homeMenu, "WeeklyTaskMenuButton", "art/weekly/icon",
               {MenuSide::Right, 1}),
      scope_(uses.view.scheduler) {
    menuBtn_.SetCaption("Tasks");
    scope_.Listen(menuBtn_.Clicked, [this] { popup.Show(); });
}

void WeeklyTaskController::CheckUpdateWeeklyTasks() {
    const bool isUnlocked = uses_.progress.user.IsWeeklyTaskUnlocked();
    menuBtn_.SetActive(isUnlocked);
    if (!isUnlocked)
        return;
    if (EndTime() <= uses_.progress.clock.Now())
        return InitNewWeeklyTasks();
    CheckToggleNotice();
    // An unpaid task is still short of its target, so this asks whether there is anything left to
    // do this week.
    if (uses_.home.HasPlayedInGame() && HasTaskShownUnfinished(false))
        QueuePopup();
}

void WeeklyTaskController::QueuePopup() {
    // It takes its turn with the other popups that greet a returning player, so two never show at once.
    HomeRequests& home = uses_.home;
    home.AddHomeDisplayAction([this, &home] {
        // Asked again because the popup may have been opened while this waited its turn. Both
        // paths complete the action, one at once and the other through the callback given to Show.
        if (popup.IsActive() || !HasTaskShownUnfinished(false))
            return home.OnCompleteCurrentHomeDisplayAction();
        popup.Show([&home] { home.OnCompleteCurrentHomeDisplayAction(); });
    });
}

void WeeklyTaskController::CheckToggleNotice() {
    // A paid task last shown short of its target has stars the player has not yet seen handed in.
    bool hasNews = HasTaskShownUnfinished(true);
    for (int chest = 0; chest < ChestCount(); ++chest)
        hasNews |= ChestState(chest) == RewardState::Claimable;
    menuBtn_.SetBadge(hasNews ? "!" : "");
}

void WeeklyTaskController::UpdateTaskProgress(int taskId, int value) {
    if (!uses_.progress.user.IsWeeklyTaskUnlocked())
        return;
    const WeeklyTaskInfo& info = config_.taskInfos.at(taskId);
    WeeklyTaskData task = uses_.progress.save.GetTaskData(taskId);
    task.currentProgress = SaturatingAdd(task.currentProgress, value);
    // The flag makes a task pay once a week, though progress keeps counting. With a target of 5,
    // going from 4 by 3 gives 7 and pays; the next win raises the count but adds no stars.
    if (!task.rewardReceived && task.currentProgress >= info.targetNumber) {
        task.rewardReceived = true;
        uses_.progress.save.SetIntValue(SaveKey::WEEKLY_TASK_CURRENT_STAR,
                                        SaturatingAdd(ThisWeekStars(), info.starReward));
        menuBtn_.SetBadge("!");
    }
    // The task was changed in a local copy, so without this the progress and the paid flag would
    // be lost.
    uses_.progress.save.SetTaskData(taskId, task);
}

void WeeklyTaskController::CountWin(const WonLevel& win) {
    // Counted into a week that is over, the win would be wiped on the way home.
    if (EndTime() <= uses_.progress.clock.Now())
        InitNewWeeklyTasks();
    for (int taskId = 0; taskId < TaskCount(); ++taskId)
        if (const int progress = ProgressFrom(win, config_.taskInfos[taskId].goal); progress > 0)
            UpdateTaskProgress(taskId, progress);
}

bool WeeklyTaskController::TryClaimWeeklyReward(int index) {
    if (ChestState(index) != RewardState::Claimable)
        return false;
    const RewardData& rewards = config_.weeklyRewards[index].rewards;
    uses_.reward.resources.ReceiveResourceReward(rewards, false, false);
    uses_.reward.rewards.ShowChestReward(rewards, false, ChestType::Race,
                                         WeeklyTaskChestItem::ChestId(index));
    uses_.progress.save.SetIsWeeklyRewardClaimed(index, true);
    // Has to follow the saved flag, or this chest would still count as claimable and keep the
    // badge lit.
    CheckToggleNotice();
    return true;
}

RewardState WeeklyTaskController::ChestState(int index) const {
    // Stars are compared before the claimed flag is read. With 9 stars a chest at 10 is Locked; at
    // 10 it is Claimable until its flag is set.
    if (ThisWeekStars() < config_.weeklyRewards.at(index).starRequired)
        return RewardState::Locked;
    return uses_.progress.save.GetIsWeeklyRewardClaimed(index) ? RewardState::Claimed
                                                               : RewardState::Claimable;
}

int WeeklyTaskController::ThisWeekStars() const {
    return uses_.progress.save.GetIntValue(SaveKey::WEEKLY_TASK_CURRENT_STAR);
}

int WeeklyTaskController::LastDisplayStars() const {
    return uses_.progress.save.GetIntValue(SaveKey::WEEKLY_TASK_LAST_DISPLAY_STAR);
}

void WeeklyTaskController::SetLastDisplayStars(int stars) {
    uses_.progress.save.SetIntValue(SaveKey::WEEKLY_TASK_LAST_DISPLAY_STAR, stars);
}

DateTime WeeklyTaskController::EndTime() const {
    return uses_.progress.save.GetEndTimeValue(SaveKey::WEEKLY_TASK_ENDTIME, &EndOfWeekOf);
}

DateTime WeeklyTaskController::EndOfWeekOf(DateTime at) {
    // The time of day is dropped first, so Wednesday at 15:00 gives the coming Monday at 00:00.
    return GlobalFunction::GetNextWeekday(StartOfDay(at), std::chrono::Monday);
}

void WeeklyTaskController::InitNewWeeklyTasks() {
    SaveLoadGameData& save = uses_.progress.save;
    for (int taskId = 0; taskId < TaskCount(); ++taskId)
        save.SetTaskData(taskId, {});
    for (int chest = 0; chest < ChestCount(); ++chest)
        save.SetIsWeeklyRewardClaimed(chest, false);
    save.SetDateValue(SaveKey::WEEKLY_TASK_ENDTIME, EndOfWeekOf(uses_.progress.clock.Now()));
    save.SetIntValue(SaveKey::WEEKLY_TASK_CURRENT_STAR, 0);
    SetLastDisplayStars(0);
    menuBtn_.SetBadge({});
    // Comes last because the steps above would wipe the progress, the stars and the badge it may
    // set. If the first task's target is 1, it is paid right here.
    UpdateTaskProgress(0, 1);
}

bool WeeklyTaskController::HasTaskShownUnfinished(bool paid) const {
    for (int taskId = 0; taskId < TaskCount(); ++taskId)
        if (const WeeklyTaskData task = uses_.progress.save.GetTaskData(taskId);
            task.rewardReceived == paid && task.lastDisplayProgress < config_.taskInfos[taskId].targetNumber)
            return true;
    return false;
}

} // namespace brivane

/*
 * Shows the weekly tasks and plays the hand-in of those finished since the last showing. Each
 * showing sorts the rows into newly finished, open and done, saves their progress as shown, and
 * then starts a routine that takes the newly finished rows from the top one by one. For each,
 * stars fly to the bar, the bar fills, and the row moves to the bottom. The routine relies on
 * order_ keeping those rows in front.
 */
#include "events/weekly/WeeklyTaskPopup.h"

#include "engine/Saturate.h"
#include "events/scheduler/EventCountdown.h"
#include "events/weekly/WeeklyTaskController.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/ui/Landmarks.h"

namespace brivane {

namespace {

constexpr int kStarsPerTask = 3;
constexpr double kMoveTime = 0.5;

} // namespace

WeeklyTaskPopup::WeeklyTaskPopup(const ViewServices& view, const WallClock& clock, SaveLoadGameData& save,
                                 const Bootstrap& bootstrap, RewardPopups& rewards,
                                 WeeklyTaskController& controller)
    : ZLBasePopUp(view),
      clock_(clock),
      save_(save),
      bootstrap_(bootstrap),
      rewards_(rewards),
      controller_(controller),
      starBar_(view_) {}

void WeeklyTaskPopup::Show() {
    // Goes before the stars are dropped, since their tweens hold references to the star nodes.
    active_.Clear();
    flyingStars_.Clear();
    // Built on the first showing, when the controller's config is in place, and reused afterwards.
    if (tasks_.Count() == 0)
        MakeItems();
    // An animation cut short by closing may have left scrolling off.
    Set(canScroll_, true);
    UpdateTasks();
    UpdateTimer();
    ZLBasePopUp::Show();
}

void WeeklyTaskPopup::OnClose() {
    flyingStars_.Clear();
    controller_.CheckToggleNotice();
}

void WeeklyTaskPopup::MakeItems() {
    for (int taskId = 0; taskId < controller_.TaskCount(); ++taskId)
        tasks_.Emplace(view_, taskId, controller_.Config().taskInfos[taskId]);
    for (int chest = 0; chest < controller_.ChestCount(); ++chest)
        chests_.Emplace(view_, bootstrap_, rewards_, controller_, chest);
}

void WeeklyTaskPopup::UpdateTasks() {
    for (WeeklyTaskChestItem& chest : chests_.Entries())
        chest.UpdateState();

    std::vector<WeeklyTaskItem*> completing, open, done;
    for (WeeklyTaskItem& row : tasks_.Entries()) {
        WeeklyTaskData task = save_.GetTaskData(row.TaskId());
        // Must run before the shown progress is overwritten below, as the row takes its starting
        // point from it.
        row.InitTask(task);
        if (task.currentProgress < controller_.Config().taskInfos[row.TaskId()].targetNumber)
            open.push_back(&row);
        else
            (row.IsComplete() ? done : completing).push_back(&row);
        // Saved now rather than after the animation, so the next showing does not play the same
        // hand-in again.
        task.lastDisplayProgress = task.currentProgress;
        save_.SetTaskData(row.TaskId(), task);
    }
    order_ = completing;
    order_.insert(order_.end(), open.begin(), open.end());
    order_.insert(order_.end(), done.begin(), done.end());
    PlaceRows();

    starBar_.ammountRequired = controller_.HighestRewardRequiredStars();
    starBar_.SetRaw(std::min(controller_.LastDisplayStars(), starBar_.ammountRequired));
    if (!completing.empty())
        active_.Start(PlayCompleteTaskAnim(completing.size()));
}

Routine WeeklyTaskPopup::PlayCompleteTaskAnim(std::size_t completingCount) {
    const int highest = controller_.HighestRewardRequiredStars();
    int stars = controller_.LastDisplayStars();
    // The old count is kept in a local for the bar and the new one saved before the first wait, so
    // closing midway does not repeat the stars.
    controller_.SetLastDisplayStars(controller_.ThisWeekStars());
    Set(canScroll_, false);
    co_await Seconds(WeeklyTaskItem::kTaskProgressAnimDuration + 0.5);

    for (std::size_t played = 0; played < completingCount; ++played) {
        const WeeklyTaskItem& row = *order_.front();
        for (int star = 0; star < kStarsPerTask; ++star) {
            FlyStar(row.StarPos());
            co_await Seconds(0.1);
        }
        if (stars < highest) {
            co_await Seconds(0.2);
            // The running count may pass the top while the bar is capped. With a highest of 10, a
            // count of 8 and a reward of 3, the bar runs from 8 to 10 and the count becomes 11, so
            // later rows skip the bar.
            const int before = std::exchange(stars, SaturatingAdd(stars, row.StarReward()));
            starBar_.SetFX(before, std::min(stars, highest), highest, kMoveTime);
        }
        co_await Seconds(0.3);
        co_await MoveTopRowToEnd();
    }
    Set(canScroll_, true);
}

Routine WeeklyTaskPopup::MoveTopRowToEnd() {
    WeeklyTaskItem& row = *order_.front();
    // Brings the next row to the front for the caller. The reference stays good because order_
    // holds pointers and only these are moved.
    std::ranges::rotate(order_, order_.begin() + 1);

    Tween closeUp;
    closeUp.Append(row.GetNode()->ScaleTo(0, kMoveTime));
    // One row is one unit of height, so adding 1 closes the gap left by the shrinking row.
    for (WeeklyTaskItem* other : order_)
        if (other != &row)
            closeUp.Join(other->GetNode()->MoveYTo(other->GetNode()->Y() + 1, kMoveTime));
    co_await closeUp;

    // The saved shown progress has caught up by now, so the row returns at full size and marked
    // complete.
    row.InitTask(save_.GetTaskData(row.TaskId()));
    PlaceRows();
}

void WeeklyTaskPopup::FlyStar(Vec2 from) {
    Node& star = flyingStars_.Emplace();
    star.SetPosition(from);
    active_.Play(
        star.MoveTo(view_.landmarks.PositionOf("weeklyStarBar"), kMoveTime).OnComplete([this, &star] {
            flyingStars_.Remove(star);
        }));
}

void WeeklyTaskPopup::PlaceRows() {
    // Rows get 0, -1, -2 and so on from the top down.
    for (float y = 0; WeeklyTaskItem * row : order_)
        row->GetNode()->SetY(y--);
}

void WeeklyTaskPopup::UpdateTimer() {
    const DateTime end = controller_.EndTime();
    active_.Start(RunEventCountdown(clock_, end, [this, end](const QString& text) {
        Set(timer_, clock_.Now() < end ? "Reset in: " + text : text);
    }));
}

} // namespace brivane

/*
 * Drives one task row, starting from the progress last shown and animating up to the progress
 * saved since.
 */
#include "events/weekly/WeeklyTaskItem.h"

#include "framework/save/SavedRecords.h"
#include "framework/ui/Landmarks.h"

namespace brivane {

WeeklyTaskItem::WeeklyTaskItem(const ViewServices& view, int taskId, WeeklyTaskInfo info)
    : ViewModel(view), taskId_(taskId), info_(std::move(info)), bar_(view) {
    setObjectName(QString("weeklyTask%1").arg(taskId));
    bar_.ammountRequired = info_.targetNumber;
}

void WeeklyTaskItem::InitTask(const WeeklyTaskData& data) {
    const int target = info_.targetNumber;
    const int shown = std::min(data.lastDisplayProgress, target);
    // Both ends are capped at the target: with a target of 5, last shown 3 and now 7, the bar runs
    // from 3 to 5.
    const int reached = std::min(data.currentProgress, target);

    // Judged by what was shown, so a row finished since then is not complete yet.
    Set(isComplete_, shown == target);
    node_.KillTweens();
    // Undoes the shrinking to 0 that the popup applies when it moves a row to the end.
    node_.SetScale(1);
    bar_.SetRaw(shown);
    if (shown < reached)
        bar_.SetFX(shown, reached, target, kTaskProgressAnimDuration);
}

Vec2 WeeklyTaskItem::StarPos() const {
    return view_.landmarks.PositionOf(objectName());
}

} // namespace brivane

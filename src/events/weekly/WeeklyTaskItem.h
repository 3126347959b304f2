#pragma once

#include "engine/Node.h"
#include "events/weekly/WeeklyTaskConfig.h"
#include "framework/ui/ViewModel.h"
#include "framework/widgets/FillBarWithRectDelta.h"

namespace brivane {

struct WeeklyTaskData;

/// One row of the task list. Its node counts in rows, down from the top.
class WeeklyTaskItem final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QString name READ objectName CONSTANT)
    Q_PROPERTY(QString description READ Description CONSTANT)
    Q_PROPERTY(QString icon READ Icon CONSTANT)
    Q_PROPERTY(int starReward READ StarReward CONSTANT)
    Q_PROPERTY(QObject* node READ GetNode CONSTANT)
    Q_PROPERTY(QObject* bar READ Bar CONSTANT)
    Q_PROPERTY(bool complete READ IsComplete NOTIFY changed)

public:
    static constexpr double kTaskProgressAnimDuration = 0.5;

    WeeklyTaskItem(const ViewServices& view, int taskId, WeeklyTaskInfo info);

    /// Shows the task as it was last seen, and runs the bar up to where it is now.
    void InitTask(const WeeklyTaskData& data);
    Vec2 StarPos() const;

    int TaskId() const { return taskId_; }
    const QString& Description() const { return info_.description; }
    const QString& Icon() const { return info_.iconSprite; }
    int StarReward() const { return info_.starReward; }
    Node* GetNode() { return &node_; }
    FillBarWithRectDelta* Bar() { return &bar_; }
    bool IsComplete() const { return isComplete_; }

private:
    int taskId_;
    WeeklyTaskInfo info_;
    Node node_;
    FillBarWithRectDelta bar_;
    bool isComplete_ = false;
};

} // namespace brivane

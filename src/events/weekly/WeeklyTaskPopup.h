/*
 * Declares the popup that ties the task rows, chests, star bar and flying stars together for the
 * view. The lists own the objects, while the private routines reorder and animate them using the
 * saved task data and the controller's star counts.
 */
#pragma once

#include "events/weekly/WeeklyTaskChestItem.h"
#include "events/weekly/WeeklyTaskItem.h"
#include "framework/ui/ObjectList.h"
#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

class Bootstrap;
class RewardPopups;
class SaveLoadGameData;
class WallClock;

/// The week's tasks and chests. Tasks finished since it was last shown hand in their stars, one by one.
class WeeklyTaskPopup final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QObject* tasks READ Tasks CONSTANT)
    Q_PROPERTY(QObject* chests READ Chests CONSTANT)
    Q_PROPERTY(QObject* starBar READ StarBar CONSTANT)
    Q_PROPERTY(QObject* flyingStars READ FlyingStars CONSTANT)
    Q_PROPERTY(bool canScroll READ CanScroll NOTIFY changed)
    Q_PROPERTY(QString timer READ Timer NOTIFY changed)

public:
    // Runs while the controller is still being built, so it may store that reference but not call
    // through it.
    WeeklyTaskPopup(const ViewServices& view, const WallClock& clock, SaveLoadGameData& save,
                    const Bootstrap& bootstrap, RewardPopups& rewards, WeeklyTaskController& controller);

    using ZLBasePopUp::Show;
    void Show() override;

    ObjectList<WeeklyTaskItem>* Tasks() { return &tasks_; }
    ObjectList<WeeklyTaskChestItem>* Chests() { return &chests_; }
    FillBarWithRectDelta* StarBar() { return &starBar_; }
    ObjectList<Node>* FlyingStars() { return &flyingStars_; }
    bool CanScroll() const { return canScroll_; }
    const QString& Timer() const { return timer_; }

private:
    void OnClose() override;
    void MakeItems();
    void UpdateTasks();
    // The count must match the newly finished rows at the front of order_, since one is taken from
    // the top per pass.
    Routine PlayCompleteTaskAnim(std::size_t completingCount);
    // Needs at least one row in order_.
    Routine MoveTopRowToEnd();
    void FlyStar(Vec2 from);
    void PlaceRows();
    void UpdateTimer();

    const WallClock& clock_;
    SaveLoadGameData& save_;
    const Bootstrap& bootstrap_;
    RewardPopups& rewards_;
    WeeklyTaskController& controller_;
    // order_ points at these entries, so removing one would leave a dangling pointer there.
    ObjectList<WeeklyTaskItem> tasks_;
    /// The rows from the top down.
    std::vector<WeeklyTaskItem*> order_;
    ObjectList<WeeklyTaskChestItem> chests_;
    FillBarWithRectDelta starBar_;
    ObjectList<Node> flyingStars_;
    // False while finished rows are being handed in, as the routine moves the list itself.
    bool canScroll_ = true;
    QString timer_;
};

} // namespace brivane

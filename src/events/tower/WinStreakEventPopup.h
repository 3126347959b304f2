#pragma once

#include "engine/TweenedValue.h"
#include "events/scheduler/EventPopup.h"
#include "events/tower/WinStreakFloorItem.h"
#include "framework/effects/RewardServices.h"
#include "framework/ui/ObjectList.h"
#include "framework/ui/ProgressServices.h"

namespace brivane {

/// The tower and its climber. Heights are counted in floors, the ground being 0.
class WinStreakEventPopup final : public EventPopup {
    Q_OBJECT
    Q_PROPERTY(int bestStreak MEMBER bestStreak_ NOTIFY changed)
    Q_PROPERTY(int currentStreak MEMBER currentStreak_ NOTIFY changed)
    Q_PROPERTY(QString pose READ Pose NOTIFY changed)
    Q_PROPERTY(QObject* floors READ Floors CONSTANT)
    Q_PROPERTY(QObject* playerHeight READ PlayerHeight CONSTANT)
    Q_PROPERTY(QObject* scroll READ Scroll CONSTANT)

public:
    WinStreakEventPopup(const ViewServices& view, const ProgressServices& progress,
                        const RewardServices& reward, WinStreakEventController& tower)
        : EventPopup(view, progress.clock), floorProgress_(progress), floorReward_(reward), tower_(tower) {}

    void Show() override;

    /// "idle", "move" or "fall".
    const QString& Pose() const { return pose_; }
    ObjectList<WinStreakFloorItem>* Floors() { return &floors_; }
    TweenedValue* PlayerHeight() { return &playerHeight_; }
    /// How far the tower has been lowered to keep the climber in view.
    TweenedValue* Scroll() { return &scroll_; }

private:
    void ShowPlayerProgress();

    const ProgressServices floorProgress_;
    const RewardServices floorReward_;
    WinStreakEventController& tower_;
    ObjectList<WinStreakFloorItem> floors_;
    TweenedValue playerHeight_;
    TweenedValue scroll_;
    int bestStreak_ = 0;
    int currentStreak_ = 0;
    QString pose_ = "idle";
};

} // namespace brivane

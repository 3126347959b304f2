#pragma once

#include "events/RewardState.h"
#include "framework/ui/ViewModel.h"

namespace brivane {

class Bootstrap;
class RewardPopups;
class WeeklyTaskController;

/// A chest on the star bar.
class WeeklyTaskChestItem final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(int starRequired READ StarRequired CONSTANT)
    Q_PROPERTY(float place READ Place CONSTANT)
    Q_PROPERTY(QStringList sprites READ Sprites NOTIFY changed)
    Q_PROPERTY(bool claimable READ IsClaimable NOTIFY changed)
    Q_PROPERTY(bool claimed READ IsClaimed NOTIFY changed)

public:
    WeeklyTaskChestItem(const ViewServices& view, const Bootstrap& bootstrap, RewardPopups& rewards,
                        WeeklyTaskController& controller, int chestIndex)
        : ViewModel(view),
          bootstrap_(bootstrap),
          rewards_(rewards),
          controller_(controller),
          chestIndex_(chestIndex) {}

    /// The chests are the race's, where the best has the lowest id.
    static int ChestId(int chestIndex) { return std::max(0, 2 - chestIndex); }

    void UpdateState();
    Q_INVOKABLE void OnClickChest(QPointF position);

    int StarRequired() const;
    /// Along the star bar, from 0 to 1.
    float Place() const;
    /// Back to front.
    QStringList Sprites() const;
    bool IsClaimable() const { return state_ == RewardState::Claimable; }
    bool IsClaimed() const { return state_ == RewardState::Claimed; }

private:
    const Bootstrap& bootstrap_;
    RewardPopups& rewards_;
    WeeklyTaskController& controller_;
    int chestIndex_;
    RewardState state_ = RewardState::Locked;
};

} // namespace brivane

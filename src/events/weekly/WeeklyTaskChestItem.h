#pragma once

#include "events/RewardState.h"
#include "framework/ui/ViewModel.h"

namespace brivane {

struct Services;
class WeeklyTaskController;

/// A chest on the star bar.
class WeeklyTaskChestItem final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(int starRequired READ StarRequired CONSTANT)
    Q_PROPERTY(float place READ Place CONSTANT)
    Q_PROPERTY(QStringList sprites READ Sprites NOTIFY changed)
    Q_PROPERTY(bool claimable READ IsClaimable NOTIFY changed)
    Q_PROPERTY(bool claimed READ IsClaimed NOTIFY changed)

private:
    /// The whole framework, until this view model takes by name the parts it uses.
    Services& services_;

public:
    WeeklyTaskChestItem(Services& services, WeeklyTaskController& controller, int chestIndex)
        : ViewModel(services), services_(services), controller_(controller), chestIndex_(chestIndex) {}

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
    WeeklyTaskController& controller_;
    int chestIndex_;
    RewardState state_ = RewardState::Locked;
};

} // namespace brivane

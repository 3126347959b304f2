#pragma once

#include "framework/effects/RewardServices.h"
#include "framework/ui/ProgressServices.h"
#include "home/starchest/StarChestButton.h"
#include "home/starchest/StarChestConfig.h"

namespace brivane {

class NotificationPopup;
class Random;

/// Trades stars for chests of coins and items.
class StarChestController {
public:
    /// The points are kept in the progress's save, and its button on the home's columns; a chest is drawn
    /// by `random` and paid and shown by `reward`.
    StarChestController(const ViewServices& view, const ProgressServices& progress,
                        const RewardServices& reward, NotificationPopup& message, Random& random);

    void CheckUnlockStarChest();
    /// Does nothing while the feature is locked.
    void AddPoints(int points);
    void OpenChest();

    int CurrentPoint() const;
    int OpenChestCount() const;
    int RequiredPoints() const;

private:
    const ProgressServices progress_;
    const RewardServices reward_;
    NotificationPopup& message_;
    Random& random_;
    StarChestConfig config_;
    StarChestButton menuBtn_;
    Scope scope_;
};

} // namespace brivane

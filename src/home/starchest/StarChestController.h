#pragma once

#include "home/starchest/StarChestButton.h"
#include "home/starchest/StarChestConfig.h"

namespace brivane {

struct Services;

/// Trades stars for chests of coins and items.
class StarChestController {
public:
    explicit StarChestController(Services& services);

    void CheckUnlockStarChest();
    /// Does nothing while the feature is locked.
    void AddPoints(int points);
    void OpenChest();

    int CurrentPoint() const;
    int OpenChestCount() const;
    int RequiredPoints() const;

private:
    Services& services_;
    StarChestConfig config_;
    StarChestButton menuBtn_;
    Scope scope_;
};

} // namespace brivane

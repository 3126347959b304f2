#pragma once

#include "engine/Query.h"

namespace brivane {

/// What the store asks of the modules above it.
struct StoreRequests {
    // The level.
    Query<bool> IsLevelStarted;
    /// Started and not yet over.
    Query<bool> IsLevelRunning;
    Signal<> ReloadBoosterQuantity;

    // The clan.
    Query<bool> IsInClan;
    Query<int> CountHelpListCanTake;
    Signal<> ShowClanHelpList;

    // The season pass.
    Signal<> ShowPopupBuyBP;
};

} // namespace brivane

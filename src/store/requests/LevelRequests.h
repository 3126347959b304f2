#pragma once

#include "engine/Query.h"

namespace brivane {

/// What the store asks of the level, which answers all three.
struct LevelRequests {
    Query<bool> IsLevelStarted;
    /// Started and not yet over.
    Query<bool> IsLevelRunning;
    Signal<> ReloadBoosterQuantity;
};

} // namespace brivane

#pragma once

#include "board/ObjectiveCounts.h"

namespace brivane {

/// What has happened to the items of a plain board.
struct SimulationTally {
    /// Pieces and obstacles that left play.
    ObjectiveCounts archived;
    /// Progress short of that: hits on obstacles that still stand, and quarters gained by growing.
    ObjectiveCounts point;

    void IncreaseObjectiveArchived(ObjectiveType type) { ++archived[type]; }
    void IncreaseObjectivePoint(ObjectiveType type, int amount) { point[type] += amount; }
};

} // namespace brivane

#pragma once

#include "board/ItemKey.h"
#include "board/ObjectiveCounts.h"

#include <string>

namespace brivane {

/// One tried drop and what came of it.
struct SimulateData {
    int boardX = 0;
    BlockKeys keys{};
    /// How many waves of matches followed.
    int depth = 0;
    ObjectiveCounts objectivePoint;
    ObjectiveCounts objectiveArchived;

    /// A line for the log, when tracing the generator's choices.
    std::string Describe(ObjectiveType target) const;
};

} // namespace brivane

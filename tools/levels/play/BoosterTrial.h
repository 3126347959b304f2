#pragma once

#include "board/level/DataLevel.h"

#include <cstdint>

namespace brivane {

/// Strikes the starting board with all three start boosters, `trials` times over, and returns the most
/// they achieved: the share, 0 to 1, of the objective that was furthest from done. 1 is a win.
double BestStartBoosterProgress(const DataLevel& level, int trials, std::uint64_t seed);

} // namespace brivane

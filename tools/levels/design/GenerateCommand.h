#pragma once

#include "levels/LevelBatch.h"

namespace brivane {

/// Designs and writes the levels of `batch`, leaving the hand-made ones alone. False when any failed.
bool GenerateLevels(LevelBatch batch, std::ostream& log);

} // namespace brivane

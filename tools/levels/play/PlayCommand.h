#pragma once

#include "levels/LevelBatch.h"

namespace brivane {

/// Prints a line of win rates for each level, marking those outside their range, and draws them in
/// `plotFile` if one is named. False when a level could not be read.
bool PlayLevels(const LevelBatch& batch, int plays, const std::filesystem::path& plotFile,
                std::ostream& output, std::ostream& log);

} // namespace brivane

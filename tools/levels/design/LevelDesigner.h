#pragma once

#include "board/level/DataLevel.h"

#include <cstdint>

namespace brivane {

/// Drafts level `number` from its motif until the bots find a draft, and a move limit for it, that
/// sits on the difficulty curve. Throws `LevelError` if none does.
DataLevel DesignLevel(int number, std::uint64_t seed);

} // namespace brivane

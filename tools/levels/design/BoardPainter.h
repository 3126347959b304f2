#pragma once

#include "board/level/DataLevel.h"
#include "engine/Random.h"
#include "levels/design/Motif.h"

#include <span>

namespace brivane {

/// Turns tiles into `level`'s items, in its colours, so that nothing matches even once the ice is gone.
/// The right half mirrors the left wherever that holds. False when some tile could not be coloured.
bool PaintBoard(DataLevel& level, std::span<const PlacedTile> tiles, int obstacleState, Random& random);

} // namespace brivane

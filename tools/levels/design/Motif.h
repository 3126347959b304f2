#pragma once

#include "board/Cell.h"

#include <vector>

namespace brivane {

enum class Tile { Block, Candy, Ice, IcedCandy, ClearIce, Box };

struct PlacedTile {
    Cell cell;
    Tile tile;
};

/// The look of a generated level before it is coloured: a skyline with a theme's features set into it.
class Motif {
public:
    /// Neighbours share neither skyline nor theme, and no pairing comes round again for 209 levels.
    explicit Motif(int levelNumber);

    /// Whether jelly is a goal. Every candy and obstacle always is.
    bool AsksForJelly() const;

    /// The tiles in scan order, for 6 or 7 columns, none of them taller than `maxHeight`.
    std::vector<PlacedTile> Lay(int columns, int maxHeight) const;

private:
    int skyline_;
    int theme_;
};

} // namespace brivane

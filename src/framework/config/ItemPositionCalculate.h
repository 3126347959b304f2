/*
 * Turns an item's index into an offset from the layout's origin, filling rows of `maxColumn` and
 * centring each row by its own item count.
 */
#pragma once

#include "engine/Vec2.h"

namespace brivane {

/// Lays items out in centred rows, each a shallow arch.
struct ItemPositionCalculate {
    Vec2 GetItemPosition(int id, int totalItem) const {
        const int row = id / maxColumn;
        const int inRow = row < totalItem / maxColumn ? maxColumn : totalItem % maxColumn;
        // With 5 items in 3 columns, id 4 is second in a row of 2, so it lies 1 - 0.5 = 0.5
        // columns right of centre.
        const float fromCentre = static_cast<float>(id % maxColumn) - static_cast<float>(inRow - 1) / 2;
        return {fromCentre * diffX,
                (up ? rowDiffY : -rowDiffY) * static_cast<float>(row) - diffY * std::abs(fromCentre)};
    }

    float diffX = 0;
    float diffY = 0;
    float rowDiffY = 0;
    bool up = false;
    int maxColumn = 3;
};

} // namespace brivane

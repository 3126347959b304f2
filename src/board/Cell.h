#pragma once

namespace brivane {

/// A board position: x counts columns from the left, y rows from the bottom.
struct Cell {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Cell, Cell) = default;
    friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
};

namespace Direction {
inline constexpr Cell Up{0, 1};
inline constexpr Cell Down{0, -1};
inline constexpr Cell Left{-1, 0};
inline constexpr Cell Right{1, 0};
} // namespace Direction

} // namespace brivane

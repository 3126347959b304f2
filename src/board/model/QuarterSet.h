#pragma once

#include "board/Cell.h"

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>

namespace brivane {

/// A block's quarter cells in scan order: column by column, each from the bottom.
inline constexpr std::array<Cell, 4> QUARTERS{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};

/// Where a quarter's key stands in `BlockKeys`.
constexpr int KeyIndex(Cell quarter) {
    return quarter.x + 2 * quarter.y;
}

/// A set of a block's quarter cells. It iterates in scan order.
class QuarterSet {
public:
    struct Iterator {
        unsigned bits;

        constexpr Cell operator*() const { return QUARTERS[std::countr_zero(bits)]; }
        constexpr void operator++() { bits &= bits - 1; }
        friend constexpr bool operator==(Iterator, Iterator) = default;
    };

    constexpr QuarterSet() = default;
    constexpr QuarterSet(std::initializer_list<Cell> quarters) {
        for (const Cell quarter : quarters)
            Add(quarter);
    }

    constexpr void Add(Cell quarter) { bits_ |= Bit(quarter); }
    constexpr bool Contains(Cell quarter) const { return (bits_ & Bit(quarter)) != 0; }

    constexpr Iterator begin() const { return {bits_}; }
    constexpr Iterator end() const { return {0}; }
    constexpr int size() const { return (bits_ & 1) + (bits_ >> 1 & 1) + (bits_ >> 2 & 1) + (bits_ >> 3); }
    constexpr bool empty() const { return bits_ == 0; }

    friend constexpr bool operator==(QuarterSet, QuarterSet) = default;

private:
    static constexpr unsigned Bit(Cell quarter) { return 1u << (2 * quarter.x + quarter.y); }

    std::uint8_t bits_ = 0;
};

} // namespace brivane

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brivane {

/// The interned key of a piece. The game's own keys have fixed values; any other text in a level file
/// gets a later value from that level's `KeyTable`.
enum class ItemKey : std::uint8_t { NONE, RED, PURPLE, PINK, BLUE, ORANGE, YELLOW, GREEN, CANDY, DEFAULT };

inline constexpr std::array JELLY_COLORS{ItemKey::RED,    ItemKey::PURPLE, ItemKey::PINK, ItemKey::BLUE,
                                         ItemKey::ORANGE, ItemKey::YELLOW, ItemKey::GREEN};

/// A block's keys: lower left, lower right, upper left, upper right. Equal keys make one piece.
using BlockKeys = std::array<ItemKey, 4>;

/// Turns key texts into `ItemKey`s and back. `NONE` is the empty text.
class KeyTable {
public:
    /// Throws `std::length_error` when there is no value left for a new text.
    ItemKey Intern(std::string_view name);
    std::string_view Name(ItemKey key) const;

private:
    std::vector<std::string> customNames_;
};

} // namespace brivane

/*
 * Maps key texts to one-byte values and back, the fixed names first and a table's own names after
 * them in order of arrival.
 */
#include "board/ItemKey.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace brivane {
namespace {

// In the order of `ItemKey`, since a name's position is its value.
constexpr auto FIXED_NAMES = std::to_array<std::string_view>(
    {"", "RED", "PURPLE", "PINK", "BLUE", "ORANGE", "YELLOW", "GREEN", "CANDY", "DEFAULT"});

} // namespace

ItemKey KeyTable::Intern(std::string_view name) {
    if (const auto fixed = std::ranges::find(FIXED_NAMES, name); fixed != FIXED_NAMES.end())
        return static_cast<ItemKey>(fixed - FIXED_NAMES.begin());

    const auto custom = std::ranges::find(customNames_, name);
    // For a new text the search stops at the end, which yields the next free value: 10 for the
    // first. Checking it before the insertion leaves a full table unchanged.
    const std::size_t value = FIXED_NAMES.size() + (custom - customNames_.begin());
    if (value > std::numeric_limits<std::uint8_t>::max())
        throw std::length_error("too many different keys");
    if (custom == customNames_.end())
        customNames_.emplace_back(name);
    return static_cast<ItemKey>(value);
}

std::string_view KeyTable::Name(ItemKey key) const {
    const auto value = static_cast<std::size_t>(key);
    if (value < FIXED_NAMES.size())
        return FIXED_NAMES[value];
    return customNames_.at(value - FIXED_NAMES.size());
}

} // namespace brivane

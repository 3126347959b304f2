#pragma once

#include <cstdint>

namespace brivane {

/// A won level is known to the server by an identity drawn when it is won, which is never 0 (0 names no win).
/// A win numbered by an older build, under its save's tag, is known by one made from both, the same on
/// either side, so that its report counts once whichever build sends it.
constexpr std::int64_t LegacyWinIdentity(std::int64_t tag, int number) {
    auto z = static_cast<std::uint64_t>(tag) * 0x9E3779B97F4A7C15 + static_cast<std::uint32_t>(number);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::int64_t>((z ^ (z >> 31)) >> 1) | 1;
}

} // namespace brivane

#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace brivane {

/// For sums that start from a saved or received count, which may be anything.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

} // namespace brivane

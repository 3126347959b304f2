#pragma once

#include <algorithm>
#include <iterator>
#include <optional>

namespace brivane {

// Indices and scores come from the server, and may be anything.

template <class List>
std::optional<typename List::value_type> EntryAt(const List& list, std::ptrdiff_t index) {
    return index >= 0 && index < std::ssize(list) ? std::optional(list[index]) : std::nullopt;
}

/// How far `value` has come between two marks, from 0 to 1; 0 when there is no way between them.
inline double ShareOfWay(double value, double from, double to) {
    return to > from ? std::clamp((value - from) / (to - from), 0.0, 1.0) : 0;
}

} // namespace brivane

/*
 * Random picks and shuffles that draw from the caller's generator.
 */
#pragma once

#include "engine/Random.h"

#include <iterator>
#include <utility>

namespace brivane {

namespace ListUtils {

/// The list must not be empty.
template <class List>
const auto& GetRandomItem(const List& list, Random& random) {
    return list[random.Range(0, static_cast<int>(std::size(list)))];
}

template <class List>
void Shuffle(List& list, Random& random) {
    // Fills slots from the back: with three items, slot 2 swaps with one of 0 to 2, then slot 1
    // with 0 or 1.
    for (int count = static_cast<int>(std::size(list)); count >= 2; --count)
        std::swap(list[random.Range(0, count)], list[count - 1]);
}

} // namespace ListUtils

} // namespace brivane

#pragma once

#include "engine/WallClock.h"

#include <QString>

#include <span>

namespace brivane {

class Random;

namespace GlobalFunction {

/// The countdown of every event: "2d05h", "05h07m", "05m07s", "45s"; "0s" once it has run out.
QString ToReadableString(TimeSpan span);
/// Like a clock below a day: "05:07".
QString ToReadableString2(TimeSpan span);
/// Always after `start`, at the same time of day.
DateTime GetNextWeekday(DateTime start, std::chrono::weekday day);
/// 0 for an empty list.
int GetRandomWeightedIndex(std::span<const int> weights, Random& random);

} // namespace GlobalFunction

} // namespace brivane

#pragma once

#include "engine/WallClock.h"

namespace brivane {

/// A span as a clock shows it. Every part of a negative span is negative or 0.
struct SpanParts {
    explicit SpanParts(TimeSpan span)
        : totalHours(span / std::chrono::hours{1}),
          days(totalHours / 24),
          hours(totalHours % 24),
          minutes(span / std::chrono::minutes{1} % 60),
          seconds(span / std::chrono::seconds{1} % 60) {}

    long long totalHours;
    long long days;
    long long hours;
    long long minutes;
    long long seconds;
};

} // namespace brivane

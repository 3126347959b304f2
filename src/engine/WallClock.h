#pragma once

#include <chrono>

namespace brivane {

using TimeSpan = std::chrono::milliseconds;
/// A reading of the device's clock, in its own time zone.
using DateTime = std::chrono::local_time<TimeSpan>;
using UtcTime = std::chrono::sys_time<TimeSpan>;

/// What a date that was never saved reads as.
inline constexpr DateTime kMinDate = std::chrono::local_days{std::chrono::year{1} / 1 / 1};
/// The last date that the saved text form can hold.
inline constexpr DateTime kMaxDate =
    std::chrono::local_days{std::chrono::year{9999} / 12 / 31} + std::chrono::seconds{86399};

/// Midnight at the start of the day that `at` falls on.
inline DateTime StartOfDay(DateTime at) {
    return std::chrono::floor<std::chrono::days>(at);
}

/// The calendar time. Unlike the scheduler's clocks it can jump either way.
class WallClock {
public:
    virtual ~WallClock() = default;

    virtual UtcTime UtcNow() const = 0;
    virtual TimeSpan UtcOffset(UtcTime at) const = 0;

    DateTime Now() const { return ToLocal(UtcNow()); }
    DateTime Today() const { return StartOfDay(Now()); }
    DateTime ToLocal(UtcTime time) const { return DateTime{time.time_since_epoch() + UtcOffset(time)}; }
    UtcTime ToUtc(DateTime time) const;
};

} // namespace brivane

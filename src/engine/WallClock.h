#pragma once

#include <chrono>
#include <optional>
#include <string>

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

/// How long the device has run since it was switched on, which no change of its date moves and which goes on
/// while the game is closed; `boot` tells one switching on from the next.
struct Uptime {
    std::string boot;
    TimeSpan since{};
};

/// The calendar time. Unlike the scheduler's clocks it can jump either way.
class WallClock {
public:
    virtual ~WallClock() = default;

    virtual UtcTime UtcNow() const = 0;
    virtual TimeSpan UtcOffset(UtcTime at) const = 0;
    /// Empty where the device cannot tell.
    virtual std::optional<Uptime> SinceBoot() const { return std::nullopt; }

    DateTime Now() const { return ToLocal(UtcNow()); }
    DateTime Today() const { return StartOfDay(Now()); }
    DateTime ToLocal(UtcTime time) const { return DateTime{time.time_since_epoch() + UtcOffset(time)}; }
    UtcTime ToUtc(DateTime time) const;
};

} // namespace brivane

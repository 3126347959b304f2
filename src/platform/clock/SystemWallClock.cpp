/*
 * Answers questions about time from the operating system: the present, the zone's offset and the
 * time since boot.
 */
#include "platform/clock/SystemWallClock.h"

#include <ctime>
#include <fstream>

namespace brivane {

UtcTime SystemWallClock::UtcNow() const {
    return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now());
}

TimeSpan SystemWallClock::UtcOffset(UtcTime at) const {
    // Floor rounds down before 1970 as well: -0.5 s becomes -1 s, not 0.
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
    std::tm local{};
    // The offset is the one in force at `at`, so it follows daylight saving.
    return localtime_r(&seconds, &local) ? std::chrono::seconds{local.tm_gmtoff} : TimeSpan{};
}

std::optional<Uptime> SystemWallClock::SinceBoot() const {
    Uptime uptime;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> uptime.boot;
    timespec since{};
    // This clock keeps counting while the device is suspended, unlike `CLOCK_MONOTONIC`.
    if (uptime.boot.empty() || clock_gettime(CLOCK_BOOTTIME, &since) != 0)
        return std::nullopt;
    uptime.since = std::chrono::duration_cast<TimeSpan>(std::chrono::seconds{since.tv_sec} +
                                                        std::chrono::nanoseconds{since.tv_nsec});
    return uptime;
}

} // namespace brivane

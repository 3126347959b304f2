#include "platform/clock/SystemWallClock.h"

#include <ctime>

namespace brivane {

UtcTime SystemWallClock::UtcNow() const {
    return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now());
}

TimeSpan SystemWallClock::UtcOffset(UtcTime at) const {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
    std::tm local{};
    return localtime_r(&seconds, &local) ? std::chrono::seconds{local.tm_gmtoff} : TimeSpan{};
}

} // namespace brivane

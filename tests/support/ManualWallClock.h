#pragma once

#include "engine/WallClock.h"

#include <atomic>

namespace brivane {

/// Starts on Wednesday 7 January 2026, at noon local time, in a zone two hours ahead of UTC.
class ManualWallClock final : public WallClock {
public:
    UtcTime UtcNow() const override {
        return kStart + std::chrono::round<TimeSpan>(std::chrono::nanoseconds{passed_});
    }
    TimeSpan UtcOffset(UtcTime) const override { return std::chrono::hours{2}; }
    std::optional<Uptime> SinceBoot() const override {
        if (boots_ == 0)
            return std::nullopt;
        return Uptime{std::to_string(boots_), std::chrono::round<TimeSpan>(std::chrono::nanoseconds{up_})};
    }

    /// Either way, and without running any frames. Time passing, once the device counts its uptime.
    void Advance(std::chrono::nanoseconds span) {
        passed_ += span.count();
        up_ += span.count();
    }
    /// The date set by hand: the uptime stays.
    void Move(std::chrono::nanoseconds span) { passed_ += span.count(); }
    /// Switched on again, or for the first time, counting its uptime from then.
    void Boot() {
        ++boots_;
        up_ = 0;
    }

private:
    static constexpr UtcTime kStart =
        std::chrono::sys_days{std::chrono::year{2026} / 1 / 7} + std::chrono::hours{10};

    std::atomic<std::int64_t> passed_ = 0;
    std::atomic<std::int64_t> up_ = 0;
    std::atomic<int> boots_ = 0;
};

} // namespace brivane

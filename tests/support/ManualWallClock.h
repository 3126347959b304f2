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

    /// Either way, and without running any frames.
    void Advance(std::chrono::nanoseconds span) { passed_ += span.count(); }

private:
    static constexpr UtcTime kStart =
        std::chrono::sys_days{std::chrono::year{2026} / 1 / 7} + std::chrono::hours{10};

    std::atomic<std::int64_t> passed_ = 0;
};

} // namespace brivane

#pragma once

#include "engine/WallClock.h"

#include <algorithm>
#include <optional>

namespace brivane {

/// So many at once, and one more each time a span passes, on a clock that may jump either way.
class Allowance {
public:
    Allowance(int most, TimeSpan span) : most_(most), left_(most), span_(span) {}

    /// False when none is left.
    bool Take(UtcTime now) {
        Refill(now);
        if (left_ == 0)
            return false;
        --left_;
        return true;
    }

private:
    void Refill(UtcTime now) {
        // A clock set back starts the count again.
        if (!counted_ || now < *counted_ || left_ == most_)
            counted_ = now;
        const auto earned = static_cast<int>(std::min<std::int64_t>((now - *counted_) / span_, most_));
        left_ = std::min(most_, left_ + earned);
        *counted_ += earned * span_;
    }

    int most_;
    int left_;
    TimeSpan span_;
    /// Up to when the spans have been counted.
    std::optional<UtcTime> counted_;
};

} // namespace brivane

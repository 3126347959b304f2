#pragma once

#include "engine/WallClock.h"

#include <algorithm>
#include <vector>

namespace brivane {

/// One each `gap`, and up to `atOnce` together after a quiet while, on the server's own clock. Unlike an
/// allowance, nobody can use it up ahead of time: whoever comes next waits only for those before it. Those
/// waiting take their turns in the order they came, so that nobody is passed over however it waits.
class Pace {
public:
    Pace(TimeSpan gap, int atOnce) : gap_(gap), lead_((atOnce - 1) * gap) {}

    bool IsReady(TimeSpan now) const { return now >= ReadyAt(); }
    TimeSpan ReadyAt() const { return next_ - lead_; }
    /// Starts a round, in which those of `waiting` (when each came) who can be served now go, oldest first,
    /// and any that came earlier still.
    void StartRound(std::vector<TimeSpan> waiting, TimeSpan now) {
        const auto turns = static_cast<std::size_t>(
            IsReady(now) ? std::min((now - ReadyAt()) / gap_ + 1, lead_ / gap_ + 1) : 0);
        first_ = TimeSpan::min();
        if (turns >= waiting.size()) {
            first_ = TimeSpan::max();
        } else if (turns > 0) {
            std::ranges::nth_element(waiting, waiting.begin() + static_cast<std::ptrdiff_t>(turns - 1));
            first_ = waiting[turns - 1];
        }
    }
    /// Whether one that came at `came` may go now.
    bool IsTurnOf(TimeSpan came, TimeSpan now) const { return came <= first_ && IsReady(now); }
    void Take(TimeSpan now) { next_ = std::max(next_, now) + gap_; }

private:
    TimeSpan gap_;
    TimeSpan lead_;
    TimeSpan next_{};
    TimeSpan first_ = TimeSpan::max();
};

} // namespace brivane

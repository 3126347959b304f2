#pragma once

#include "engine/WallClock.h"

#include <algorithm>

namespace brivane {

/// One each `gap`, and up to `atOnce` together after a quiet while, on the server's own clock. Unlike an
/// allowance, nobody can use it up ahead of time: whoever comes next waits only for those before it.
class Pace {
public:
    Pace(TimeSpan gap, int atOnce) : gap_(gap), lead_((atOnce - 1) * gap) {}

    bool IsReady(TimeSpan now) const { return now >= ReadyAt(); }
    TimeSpan ReadyAt() const { return next_ - lead_; }
    void Take(TimeSpan now) { next_ = std::max(next_, now) + gap_; }

private:
    TimeSpan gap_;
    TimeSpan lead_;
    TimeSpan next_{};
};

} // namespace brivane

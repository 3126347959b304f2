#include "engine/WallClock.h"

namespace brivane {

UtcTime WallClock::ToUtc(DateTime time) const {
    // The offset depends on the answer, so guess once and correct.
    const UtcTime asIfUtc{time.time_since_epoch()};
    return asIfUtc - UtcOffset(asIfUtc - UtcOffset(asIfUtc));
}

} // namespace brivane

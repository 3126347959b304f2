/*
 * Drives a countdown text through a callback, reading the clock afresh on each round so that a
 * changed clock shows at once.
 */
#include "events/scheduler/EventCountdown.h"

#include "framework/text/GlobalFunction.h"

namespace brivane {

Routine RunEventCountdown(const WallClock& clock, DateTime endTime,
                          std::function<void(const QString&)> show) {
    // An end time already past skips straight to "Ended".
    for (DateTime now = clock.Now(); now < endTime; now = clock.Now()) {
        show(GlobalFunction::ToReadableString(endTime - now));
        co_await RealSeconds(1);
    }
    show("Ended");
}

} // namespace brivane

/*
 * Keeps a single countdown running as the button's caption.
 */
#include "events/scheduler/EventMenuButton.h"

#include "events/scheduler/EventCountdown.h"

namespace brivane {

void EventMenuButton::SetEventEndTime(const WallClock& clock, DateTime endTime) {
    // Without this, the old countdown would go on overwriting the caption.
    timer_.Stop();
    timer_ =
        scope_.Start(RunEventCountdown(clock, endTime, [this](const QString& text) { SetCaption(text); }));
}

} // namespace brivane

#include "events/scheduler/StartEventPopup.h"

namespace brivane {

void StartEventPopup::Invite(const EventConfig& config, DateTime endTime,
                             std::function<EventPopup*()> onStart, std::function<void()> onClose) {
    onStart_ = std::move(onStart);
    ShowThen(std::move(onClose));
    Present(config, endTime);
}

void StartEventPopup::OnClickStart() {
    if (!IsActive())
        return;
    // The event's own popup inherits what this one's close was awaited for, such as a turn in home's queue.
    if (EventPopup* own = onStart_())
        HandOver(*own);
    Hide();
}

} // namespace brivane

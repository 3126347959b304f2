#include "events/scheduler/StartEventPopup.h"

namespace brivane {

void StartEventPopup::Invite(const EventConfig& config, DateTime endTime, std::function<bool()> onStart) {
    onStart_ = std::move(onStart);
    Show();
    Present(config, endTime);
}

void StartEventPopup::OnClickStart() {
    if (!IsActive())
        return;
    // The event's own popup inherits this one's turn in the display queue.
    if (onStart_())
        ZLBasePopUp::Hide();
    else
        Hide();
}

} // namespace brivane

#pragma once

#include "events/scheduler/EventPopup.h"

namespace brivane {

/// Invites the player to an event that has no start panel of its own.
class StartEventPopup final : public EventPopup {
    Q_OBJECT

public:
    using EventPopup::EventPopup;

    /// `onStart` returns the event's own popup, when it has opened one. `onClose` runs as the invitation
    /// closes, or else as the event's popup closes.
    void Invite(const EventConfig& config, DateTime endTime, std::function<EventPopup*()> onStart,
                std::function<void()> onClose);
    Q_INVOKABLE void OnClickStart();

private:
    std::function<EventPopup*()> onStart_;
};

} // namespace brivane

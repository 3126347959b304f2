#pragma once

#include "events/scheduler/EventPopup.h"

namespace brivane {

/// Invites the player to an event that has no start panel of its own.
class StartEventPopup final : public EventPopup {
    Q_OBJECT

public:
    using EventPopup::EventPopup;

    /// `onStart` returns whether the event has opened its own popup.
    void Invite(const EventConfig& config, DateTime endTime, std::function<bool()> onStart);
    Q_INVOKABLE void OnClickStart();

private:
    std::function<bool()> onStart_;
};

} // namespace brivane

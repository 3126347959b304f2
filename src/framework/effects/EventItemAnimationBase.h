#pragma once

#include "framework/Services.h"
#include "framework/requests/HomeRequests.h"

namespace brivane {

/// Base of a home item that jumps to its event's icon when the effects sequencer reaches it.
class EventItemAnimationBase {
public:
    EventItemAnimationBase(Services& services, UITypeEvent type) : typeEvent(type), services_(services) {}
    virtual ~EventItemAnimationBase() = default;

    virtual void AnimateItemJump() = 0;
    void AddToQueue() { services_.home.AddItemFx(typeEvent, timeDoPath + timeDoFade + timeScale + 0.2f); }

    UITypeEvent typeEvent;
    float timeScale = 0.4f;
    float timeDoPath = 0.5f;
    float timeDoFade = 0.2f;

protected:
    Services& services_;
};

} // namespace brivane

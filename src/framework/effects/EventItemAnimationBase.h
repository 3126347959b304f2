#pragma once

#include "framework/requests/HomeRequests.h"

namespace brivane {

/// Base of a home item that jumps to its event's icon when the effects sequencer reaches it.
class EventItemAnimationBase {
public:
    EventItemAnimationBase(HomeRequests& home, UITypeEvent type) : typeEvent(type), home_(home) {}
    virtual ~EventItemAnimationBase() = default;

    virtual void AnimateItemJump() = 0;
    void AddToQueue() { home_.AddItemFx(typeEvent, timeDoPath + timeDoFade + timeScale + 0.2f); }

    UITypeEvent typeEvent;
    float timeScale = 0.4f;
    float timeDoPath = 0.5f;
    float timeDoFade = 0.2f;

protected:
    HomeRequests& home_;
};

} // namespace brivane

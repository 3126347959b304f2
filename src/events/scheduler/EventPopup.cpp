#include "events/scheduler/EventPopup.h"

#include "events/scheduler/EventConfig.h"
#include "events/scheduler/EventCountdown.h"
#include "framework/requests/HomeRequests.h"

namespace brivane {

EventPopup::EventPopup(Services& services) : ZLBasePopUp(services) {
    // A level can be entered from a popup that lies on top of this one. The display queue keeps waiting.
    scope_.Listen(services.home.EnterGameplay, [this] {
        wasInterrupted_ |= IsActive();
        SetActive(false);
    });
    scope_.Listen(services.home.EnterHome, [this] {
        if (std::exchange(wasInterrupted_, false))
            Resume();
    });
}

void EventPopup::Show() {
    active_.Clear();
    SetClosable(true);
    if (!IsActive())
        ZLBasePopUp::Show();
}

void EventPopup::Hide() {
    if (!IsActive())
        return;
    ZLBasePopUp::Hide();
    services_.home.OnCompleteCurrentHomeDisplayAction();
}

void EventPopup::Present(const EventConfig& config, DateTime endTime) {
    eventName_ = config.eventName;
    description_ = config.eventDescription;
    for (int i = 0; i < pictures_.size(); ++i)
        if (const QString sprite = config.startPopupComponentSprites.value(i); !sprite.isEmpty())
            pictures_[i] = sprite;
    emit changed();

    timer_.Stop();
    timer_ = active_.Start(RunEventCountdown(services_.clock, endTime, [this](const QString& text) {
        timerText_ = text;
        emit timerChanged();
    }));
}

} // namespace brivane

/*
 * Fills an event popup's texts and pictures and runs its countdown inside the scope of the current
 * showing.
 */
#include "events/scheduler/EventPopup.h"

#include "events/scheduler/EventConfig.h"
#include "events/scheduler/EventCountdown.h"

namespace brivane {

void EventPopup::Show() {
    // Clears what Present starts, which is why Present has to follow Show.
    active_.Clear();
    SetClosable(true);
    // A popup already on screen is reset but not shown a second time.
    if (!IsActive())
        ZLBasePopUp::Show();
}

void EventPopup::Present(const EventConfig& config, DateTime endTime) {
    eventName_ = config.eventName;
    description_ = config.eventDescription;
    // A missing or empty sprite leaves the picture that is already there.
    for (int i = 0; i < pictures_.size(); ++i)
        if (const QString sprite = config.startPopupComponentSprites.value(i); !sprite.isEmpty())
            pictures_[i] = sprite;
    emit changed();

    timer_.Stop();
    timer_ = active_.Start(RunEventCountdown(clock_, endTime, [this](const QString& text) {
        timerText_ = text;
        emit timerChanged();
    }));
}

} // namespace brivane

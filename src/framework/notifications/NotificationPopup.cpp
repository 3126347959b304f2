#include "framework/notifications/NotificationPopup.h"

namespace brivane {

void NotificationPopup::Show(const QString& message) {
    constexpr double kShowHideAnimTime = 0.2;
    constexpr double kDuration = 3;

    Set(text_, message);
    group_.KillTweens();
    group_.SetOpacity(0);
    SetActive(true);
    emit shown();
    // On real time, so that a refusal can be read while a level is paused.
    active_.Play(group_.FadeTo(1, kShowHideAnimTime).SetClock(Clock::Real));
    active_.Play(
        group_.FadeTo(0, kShowHideAnimTime).SetDelay(kDuration).SetClock(Clock::Real).OnComplete([this] {
            SetActive(false);
        }));
}

} // namespace brivane

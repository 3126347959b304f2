/*
 * Shows a message at full opacity and returns the tween that fades it.
 */
#include "framework/notifications/Notification.h"

namespace brivane {

Tween Notification::Init(const QString& message) {
    text_ = message;
    emit textChanged();
    // A reused toast must not keep an earlier fade running.
    KillTweens();
    SetOpacity(1);
    return FadeTo(0, 5).SetDelay(1.5);
}

} // namespace brivane

/*
 * Shows a pooled message that pops in, drifts and fades within its life.
 */
#include "level/hud/InGameNotification.h"

namespace brivane {

Tween InGameNotification::Show(const QString& message) {
    message_ = message;
    emit shown();
    // Tweens from an earlier showing would fight the new ones.
    KillTweens();
    SetOpacity(1);
    SetScale(0.6f);
    return Tween()
        .Append(ScaleTo(1, 0.2).SetEase(Ease::OutBack))
        .Join(MoveYTo(140, kLifeTime))
        .Insert(kLifeTime - 0.4, FadeTo(0, 0.4));
}

} // namespace brivane

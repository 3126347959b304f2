/*
 * Restores a reused word to full presence and zero progress, then moves it one unit along y during
 * its life.
 */
#include "level/combo/FxCombo.h"

namespace brivane {

Tween FxCombo::ShowFx(int count, Vec2 position) {
    count_ = count;
    emit shown();
    SetPosition(position);
    progress_.Set(0);
    presence_.Set(1);
    return Tween()
        .Append(progress_.To(1, kLifeTime).SetEase(Ease::Linear))
        .Insert(0.25, MoveTo(position + Vec2(0, 1), 0.5));
}

} // namespace brivane

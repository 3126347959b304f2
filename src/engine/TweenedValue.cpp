/*
 * Lets one tween at a time drive the value: a new `move_` token, or none, expires the target of
 * the tween before it.
 */
#include "engine/TweenedValue.h"

namespace brivane {

void TweenedValue::Set(float value) {
    move_.reset();
    Show(value);
}

Tween TweenedValue::To(float end, double seconds) {
    move_ = std::make_shared<char>();
    return Tween::Float(value_, end, seconds, [this](float value) { Show(value); }).SetTarget(move_);
}

void TweenedValue::Show(float value) {
    // Listeners hear only of real changes.
    if (std::exchange(value_, value) != value)
        emit changed();
}

} // namespace brivane

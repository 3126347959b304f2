/*
 * Swings an angle slowly between -45 and 45 degrees, frame by frame, or runs it back to 0.
 */
#include "home/building/BuildingFeatureRotateStatue.h"

namespace brivane {

namespace {

constexpr float kDegreesPerSecond = 5;
constexpr float kDeltaAngle = 45;
constexpr double kDurationForCenter = 0.2;

} // namespace

void BuildingFeatureRotateStatue::SetEnbaleRotate(bool value) {
    motion_.Clear();
    isSwinging_ = value;
    if (value) {
        angle_.Set(0);
        motion_.EachFrame([this](const Frame& frame) { Swing(frame.gameDelta); });
    } else {
        motion_.Play(angle_.To(0, kDurationForCenter).SetEase(Ease::Linear));
    }
}

void BuildingFeatureRotateStatue::Swing(double seconds) {
    if (!isSeen_)
        return;
    const float angle = angle_.Value();
    // The sign of the angle sets the direction, so an overshoot on a long frame, say to 46, still
    // turns back instead of flipping each frame.
    if (std::abs(angle) >= kDeltaAngle)
        direction_ = angle > 0 ? -1 : 1;
    angle_.Set(angle + static_cast<float>(seconds) * kDegreesPerSecond * direction_);
}

} // namespace brivane

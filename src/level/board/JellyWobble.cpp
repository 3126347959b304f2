/*
 * Sways the top of a body like a damped spring that lags behind the body's movement. Wake starts a
 * single per-frame task; Step turns movement into sway, advances the spring, and stops the task
 * once it is at rest and inactive.
 */
#include "level/board/JellyWobble.h"

#include "engine/Scope.h"

namespace brivane {
namespace {

constexpr float kStiffness = 420;
constexpr float kDamping = 11;
/// How much of the body's movement the top is left behind by.
constexpr float kInertia = 0.3f;
constexpr float kMaxSway = 0.3f;
/// The spring would blow up on a longer step.
constexpr float kLongestStep = 1.f / 240;
constexpr float kRest = 0.002f;

} // namespace

void JellyWobble::SetActive(bool isActive) {
    isActive_ = isActive;
    // Taken afresh, so that distance covered while no task was running does not count as a jolt.
    lastPosition_ = body_.Position();
    if (isActive)
        Wake();
}

void JellyWobble::Kick(Vec2 velocity) {
    velocity_ = velocity;
    Wake();
}

void JellyWobble::Wake() {
    if (!task_.IsRunning())
        task_ = scope_.EachFrame([this](const Frame& frame) { Step(static_cast<float>(frame.gameDelta)); });
}

void JellyWobble::Step(float seconds) {
    const Vec2 before = sway_;
    if (isActive_)
        sway_ = sway_ - (body_.Position() - lastPosition_) * kInertia;
    lastPosition_ = body_.Position();
    if (const float reach = sway_.Length(); reach > kMaxSway)
        sway_ = sway_ * (kMaxSway / reach);

    // A frame of 1/60 second is split into about four steps.
    for (; seconds > 0; seconds -= kLongestStep) {
        const float step = std::min(seconds, kLongestStep);
        velocity_ = velocity_ - (sway_ * kStiffness + velocity_ * kDamping) * step;
        sway_ = sway_ + velocity_ * step;
    }

    // Both must be small, because a swinging spring also passes through zero sway at full speed.
    if (sway_.Length() < kRest && velocity_.Length() < kRest * kDamping) {
        sway_ = velocity_ = {};
        if (!isActive_)
            task_.Stop();
    }
    if (sway_ != before)
        emit swayed();
}

} // namespace brivane

#include "level/stage/BoardCamera.h"

#include "engine/Scope.h"
#include "framework/ui/Landmarks.h"
#include "framework/ui/ViewModel.h"

namespace brivane {
namespace {

// Half the screen's height, in cells.
constexpr float kMinSize = 7;
constexpr float kMaxSize = 15;
/// Low enough to leave room for the waiting block under the display.
constexpr Vec2 kBoardCentre{0, -50};

} // namespace

void BoardCamera::SetupCamera(Vec2 extents) {
    extents_ = extents;
    KillTweens();
    SetPosition({});
    emit framed();
}

void BoardCamera::SetViewport(float width, float height) {
    if (width <= 0 || height <= 0)
        return;
    viewport_ = {width, height};
    emit framed();
}

float BoardCamera::Unit() const {
    const float aspect = viewport_.x / viewport_.y;
    return viewport_.y / (2 * std::clamp(extents_.x / aspect, kMinSize, kMaxSize));
}

QPointF BoardCamera::Origin() const {
    return ToPoint(WorldToStage({}));
}

Vec2 BoardCamera::WorldToStage(Vec2 world) const {
    return kBoardCentre + (world - Position()) * Unit();
}

Vec2 BoardCamera::StageToWorld(Vec2 stage) const {
    return (stage - kBoardCentre) / Unit() + Position();
}

Vec2 BoardCamera::LandmarkToWorld(const QString& name, Vec2 stageFallback) const {
    return StageToWorld(landmarks_.PositionOf(name, stageFallback));
}

void BoardCamera::Shake() {
    // From rest, or overlapping shakes would leave the board off centre.
    KillTweens();
    SetPosition({});
    scope_.Play(ShakePosition({.seconds = 0.35, .strength = 0.15f, .vibrato = 50}, decorationRandom_));
}

} // namespace brivane

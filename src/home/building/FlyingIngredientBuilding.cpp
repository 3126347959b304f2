/*
 * Throws a piece along a random curved path, changing its speed, size and tilt each frame until it
 * lands.
 */
#include "home/building/FlyingIngredientBuilding.h"

#include "engine/Path.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"

namespace brivane {

namespace {

constexpr int kColors = 7;
constexpr float kStartSpeed = 0.35f;
constexpr float kFullSpeed = 1.5f;
constexpr float kMiddleScale = 1.3f;
constexpr float kEndScale = 0.75f;

Path Arc(Vec2 start, Vec2 target, Random& random) {
    // One sideways shift serves both control points, so the path bows to a single side.
    const Vec2 aside(random.Range(-420.f, 420.f), 0);
    return Path::CubicBezier(start, start + aside + Vec2(0, 380), target + aside + Vec2(0, 460), target);
}

} // namespace

// The scheduler is held by reference across frames and must outlive the flight.
Routine FlyingIngredientBuilding::Play(Vec2 start, Vec2 target, const Scheduler& scheduler, Random& random) {
    color_ = random.Range(0, kColors);
    emit launched();
    const float tilt = random.Range(-180.f, 180.f);
    const Path path = Arc(start, target, random);

    // Over the first half of the way it gathers speed, swells and rights itself; over the second it shrinks.
    for (float along = 0; along < 1;) {
        // At 0.25 of the way `rise` is 0.5 and the scale 1.15; from 0.5 on `rise` stays 1.
        const float rise = std::min(2 * along, 1.f);
        SetPosition(path.At(along));
        SetRotation(tilt * (1 - rise));
        SetScale(rise < 1 ? Lerp(1.f, kMiddleScale, rise) : Lerp(kMiddleScale, kEndScale, 2 * along - 1));
        co_await NextFrame();
        along += static_cast<float>(scheduler.DeltaTime()) * Lerp(kStartSpeed, kFullSpeed, rise * rise);
    }
}

} // namespace brivane

/*
 * Stores a node's pose and builds the tweens that change it. Setters emit their signal only when
 * the value differs, and the tweens write through them, so animated and direct changes are
 * announced alike. Each tween gives `Animate` two functions: one reads the starting value when the
 * tween first runs, the other sets the pose for a given progress. These functions hold a bare
 * pointer to the node, so the tweens depend on its lifetime token to end with it.
 */
#include "engine/Node.h"

#include "engine/Path.h"
#include "engine/Random.h"

#include <algorithm>
#include <numbers>

namespace brivane {
namespace {

// At least two, because the last jolt is the return to rest. 10 a second for 0.5 seconds gives 5,
// while for 0.1 seconds the 1 is raised to 2.
int JoltCount(int vibrato, double seconds) {
    return std::max(2, static_cast<int>(vibrato * seconds));
}

/// Eases from rest through each offset in turn.
Vec2 OffsetAt(const std::vector<Vec2>& offsets, float progress) {
    // With 4 offsets, progress 0.625 gives a place of 2.5: half of the way from offset 1 to offset
    // 2, which the easing turns into 0.75.
    const float place = std::clamp(progress, 0.f, 1.f) * static_cast<float>(offsets.size());
    // At progress 1 the place equals the size, so the index is held at the last offset and `part`
    // becomes 1.
    const auto index = std::min(static_cast<std::size_t>(place), offsets.size() - 1);
    const float part = place - static_cast<float>(index);
    return Lerp(index == 0 ? Vec2{} : offsets[index - 1], offsets[index], part * (2 - part));
}

} // namespace

void Node::SetPosition(Vec2 position) {
    // The value is stored before the signal goes out, so a receiver that reads it back gets the
    // new one.
    if (std::exchange(position_, position) != position)
        emit moved();
}

void Node::SetScale(Vec2 scale) {
    if (std::exchange(scale_, scale) != scale)
        emit scaled();
}

void Node::SetRotation(float degrees) {
    if (std::exchange(rotation_, degrees) != degrees)
        emit rotated();
}

void Node::SetOpacity(float opacity) {
    if (std::exchange(opacity_, opacity) != opacity)
        emit faded();
}

void Node::SetZ(float z) {
    if (std::exchange(z_, z) != z)
        emit restacked();
}

void Node::SetActive(bool active) {
    if (std::exchange(active_, active) != active)
        emit activeChanged();
}

template <class Capture, class Apply>
Tween Node::Animate(double seconds, Capture capture, Apply apply) {
    Tween tween(seconds, [=, start = std::optional<decltype(capture())>()](float t) mutable {
        // Empty until the first call, so a tween that waits its turn starts from the pose it then
        // finds.
        if (!start)
            start = capture();
        apply(*start, t);
    });
    // The token is the one current now, so a later `KillTweens` ends this tween but not those made
    // after it.
    tween.SetTarget(TweenLifetime());
    return tween;
}

Tween Node::MoveTo(Vec2 position, double seconds) {
    return Animate(
        seconds, [this] { return position_; },
        [=, this](Vec2 from, float t) { SetPosition(Lerp(from, position, t)); });
}

Tween Node::MoveXTo(float x, double seconds) {
    return Animate(
        seconds, [this] { return X(); }, [=, this](float from, float t) { SetX(Lerp(from, x, t)); });
}

Tween Node::MoveYTo(float y, double seconds) {
    return Animate(
        seconds, [this] { return Y(); }, [=, this](float from, float t) { SetY(Lerp(from, y, t)); });
}

Tween Node::MoveThrough(std::vector<Vec2> waypoints, double seconds) {
    // The curve depends on the starting position, so it is built when the tween begins, not here.
    const auto makePath = [this, waypoints = std::move(waypoints)] {
        std::vector points{position_};
        points.insert(points.end(), waypoints.begin(), waypoints.end());
        return Path::CatmullRom(points);
    };
    return Animate(seconds, makePath, [this](const Path& path, float t) { SetPosition(path.At(t)); });
}

Tween Node::MoveAlongBezier(Vec2 control1, Vec2 control2, Vec2 end, double seconds) {
    const auto makePath = [=, this] { return Path::CubicBezier(position_, control1, control2, end); };
    return Animate(seconds, makePath, [this](const Path& path, float t) { SetPosition(path.At(t)); });
}

Tween Node::ScaleTo(Vec2 scale, double seconds) {
    return Animate(
        seconds, [this] { return scale_; },
        [=, this](Vec2 from, float t) { SetScale(Lerp(from, scale, t)); });
}

Tween Node::RotateTo(float degrees, double seconds) {
    return Animate(
        seconds, [this] { return rotation_; },
        [=, this](float from, float t) { SetRotation(Lerp(from, degrees, t)); });
}

Tween Node::FadeTo(float opacity, double seconds) {
    return Animate(
        seconds, [this] { return opacity_; },
        [=, this](float from, float t) { SetOpacity(Lerp(from, opacity, t)); });
}

Tween Node::PunchScale(Vec2 punch, double seconds, int vibrato, float elasticity) {
    const int count = JoltCount(vibrato, seconds);
    std::vector<Vec2> offsets(count);
    // The last offset stays zero, which brings the scale back to rest. With a count of 4 and
    // elasticity 1, the others are 1, -0.75 and 0.5 times the punch.
    for (int i = 0; i + 1 < count; ++i)
        offsets[i] = punch * (1 - static_cast<float>(i) / count) * (i % 2 == 0 ? 1 : -elasticity);
    const auto apply = [=, this](Vec2 rest, float t) { SetScale(rest + OffsetAt(offsets, t)); };
    // Linear, because `OffsetAt` already eases each jolt.
    return Animate(
               seconds, [this] { return scale_; }, apply)
        .SetEase(Ease::Linear);
}

Tween Node::ShakePosition(const Shake& shake, Random& random) {
    const int count = JoltCount(shake.vibrato, shake.seconds);
    std::vector<Vec2> offsets(count);
    float degrees = random.Range(0.f, 360.f);
    // Here too the last offset stays zero. Without `fadeOut` the others all reach the full
    // strength.
    for (int i = 0; i + 1 < count; ++i) {
        const float reach = shake.strength * (shake.fadeOut ? 1 - static_cast<float>(i) / count : 1);
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        offsets[i] = Vec2{std::cos(radians), std::sin(radians)} * reach;
        // A randomness of 90 turns the next jolt by 90 to 270 degrees.
        degrees += 180 + random.Range(-shake.randomness, shake.randomness);
    }
    const auto apply = [=, this](Vec2 rest, float t) { SetPosition(rest + OffsetAt(offsets, t)); };
    return Animate(
               shake.seconds, [this] { return position_; }, apply)
        .SetEase(Ease::Linear);
}

} // namespace brivane

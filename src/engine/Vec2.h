#pragma once

#include <cmath>

namespace brivane {

/// A point or a size. Everywhere in the game's C++, y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    float Length() const { return std::hypot(x, y); }

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
};

/// Unclamped, so that easings may overshoot; exact at both ends.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (b - a).Length();
}

} // namespace brivane

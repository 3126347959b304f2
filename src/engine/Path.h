#pragma once

#include "engine/Vec2.h"

#include <vector>

namespace brivane {

/// A curve, travelled at constant speed.
class Path {
public:
    /// Through every point.
    static Path CatmullRom(const std::vector<Vec2>& points);
    static Path CubicBezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to);

    /// This path and then another, which starts where this one ends.
    Path Then(const Path& next) const;

    /// The point at a fraction of the length, which is clamped to [0, 1].
    Vec2 At(float fraction) const;
    float Length() const { return lengths_.back(); }

private:
    void Add(Vec2 point);

    std::vector<Vec2> samples_;
    std::vector<float> lengths_;
};

} // namespace brivane

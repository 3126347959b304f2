/*
 * Turns curves into straight pieces between samples, and keeps the length travelled up to each
 * sample so that `At` can go by distance instead of by curve parameter. The two lists grow
 * together in `Add`, and the lengths never decrease.
 */
#include "engine/Path.h"

#include <algorithm>

namespace brivane {
namespace {

constexpr int kSamplesPerSegment = 24;

Vec2 BezierPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const Vec2 middle = Lerp(b, c, t);
    return Lerp(Lerp(Lerp(a, b, t), middle, t), Lerp(middle, Lerp(c, d, t), t), t);
}

} // namespace

Path Path::CatmullRom(const std::vector<Vec2>& points) {
    Path path;
    // Throws if there are no points. A single one makes a path of zero length.
    path.Add(points.at(0));
    const int last = static_cast<int>(points.size()) - 1;
    // At either end the point itself stands in for the neighbour it lacks.
    const auto tangent = [&](int i) {
        return (points[std::min(i + 1, last)] - points[std::max(i - 1, 0)]) / 6;
    };
    for (int i = 0; i < last; ++i)
        for (int sample = 1; sample <= kSamplesPerSegment; ++sample)
            path.Add(BezierPoint(points[i], points[i] + tangent(i), points[i + 1] - tangent(i + 1),
                                 points[i + 1], static_cast<float>(sample) / kSamplesPerSegment));
    return path;
}

Path Path::CubicBezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to) {
    Path path;
    for (int sample = 0; sample <= kSamplesPerSegment; ++sample)
        path.Add(BezierPoint(from, control1, control2, to, static_cast<float>(sample) / kSamplesPerSegment));
    return path;
}

Path Path::Then(const Path& next) const {
    Path joined = *this;
    for (const Vec2 point : next.samples_)
        joined.Add(point);
    return joined;
}

Vec2 Path::At(float fraction) const {
    const float length = std::max(fraction, 0.f) * Length();
    // The first sample strictly beyond the wanted length, which steps over repeated points and so
    // keeps the divisor below above zero. With lengths 0, 2 and 6, a fraction of 0.5 asks for 3, a
    // quarter of the way from the second sample to the third.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(lengths_, length) - lengths_.begin());
    if (next == samples_.size())
        return samples_.back();
    const float part = (length - lengths_[next - 1]) / (lengths_[next] - lengths_[next - 1]);
    return Lerp(samples_[next - 1], samples_[next], part);
}

void Path::Add(Vec2 point) {
    lengths_.push_back(samples_.empty() ? 0 : Length() + Distance(samples_.back(), point));
    samples_.push_back(point);
}

} // namespace brivane

#pragma once

#include <QString>

#include <vector>

namespace brivane {

/// Pictures thrown out from a point. Lengths are in cells.
struct Spray {
    QString art;
    int count = 1;
    float size = 0.2f;
    /// The fastest; the slowest go a third as fast.
    float speed = 0;
    float gravity = 0;
    /// The most, in degrees a second either way.
    float spin = 0;
    float seconds = 0.6f;
};

/// A particle effect.
struct Burst {
    std::vector<Spray> sprays;
};

} // namespace brivane

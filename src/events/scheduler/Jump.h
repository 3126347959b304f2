#pragma once

#include "engine/Node.h"

namespace brivane {

/// One hop from where the node is now to `end`, rising `height` above the straight line.
inline Tween Jump(Node& node, Vec2 end, float height, double seconds) {
    const auto place = [&node, start = node.Position(), end, height](float t) {
        node.SetPosition(Lerp(start, end, t) + Vec2{0, 4 * height * t * (1 - t)});
    };
    return Tween(seconds, place).SetEase(Ease::Linear).SetTarget(node.TweenLifetime());
}

} // namespace brivane

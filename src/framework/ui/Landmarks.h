#pragma once

#include "engine/Query.h"
#include "engine/Vec2.h"

#include <QString>

#include <optional>

namespace brivane {

/// Where things are on the stage, for effects that fly between them. A view marks a place with a `Landmark`.
class Landmarks {
public:
    /// `fallback` stands in when no view marks that name, as when the game runs without a window.
    Vec2 PositionOf(const QString& name, Vec2 fallback = {}) const { return Locate(name).value_or(fallback); }

    Query<std::optional<Vec2>, const QString&> Locate;
};

} // namespace brivane

#pragma once

#include "engine/Vec2.h"

namespace brivane {

/// Screens are laid out on at least this many units; a window of another shape makes one side longer.
/// In C++ a stage position is measured from the centre, y up.
inline constexpr Vec2 kStageSize{1080, 1920};

} // namespace brivane

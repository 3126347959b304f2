#pragma once

#include "engine/Vec2.h"

namespace brivane {

struct LevelStage;

/// A heavy hit: a flash `size` cells across with smoke and stars, a jolt of the camera, and a haptic.
void PlayImpact(const LevelStage& stage, Vec2 position, float size);

} // namespace brivane

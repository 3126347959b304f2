#pragma once

#include "engine/Routine.h"
#include "engine/Vec2.h"

namespace brivane {

struct LevelModule;

// How each tool comes, acts and leaves. None touches the board: that is for the callbacks.

namespace ToolHammer {
Routine IEUseHammer(LevelModule& level, Vec2 start, Vec2 end, std::function<void()> onPerform);
}

namespace ToolBow {
/// How far left of the row's first cell the shot starts.
inline constexpr float kRunUp = 5;
/// `onUpdate` gets the x of the arrow's tip at every step.
Routine IEUseBow(LevelModule& level, Vec2 start, Vec2 end, std::function<void(float)> onUpdate);
} // namespace ToolBow

namespace ToolCannon {
Routine IEUseCannon(LevelModule& level, Vec2 start, Vec2 end, std::function<void()> onShoot);
/// `onUpdate` gets the ball's y at every step.
Routine IEFlyBullet(LevelModule& level, Vec2 start, Vec2 end, std::function<void(float)> onUpdate);
} // namespace ToolCannon

namespace ToolShuffle {
Routine IEPerformShuffle(LevelModule& level, Vec2 start, Vec2 end);
}

} // namespace brivane

#pragma once

#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/Vec2.h"

namespace brivane {

struct LevelStage;

// How each tool comes, acts and leaves. None touches the board: that is for the callbacks.

namespace ToolHammer {
Routine IEUseHammer(const LevelStage& stage, Vec2 start, Vec2 end, std::function<void()> onPerform);
}

namespace ToolBow {
/// How far left of the row's first cell the shot starts.
inline constexpr float kRunUp = 5;
/// `onUpdate` gets the x of the arrow's tip at every step.
Routine IEUseBow(const LevelStage& stage, Vec2 start, Vec2 end, std::function<void(float)> onUpdate);
} // namespace ToolBow

namespace ToolCannon {
/// The tool bar slides out of the carriage's way, by `slideToolBar`, and back.
Routine IEUseCannon(const LevelStage& stage, const Signal<Vec2>& slideToolBar, Vec2 start, Vec2 end,
                    std::function<void()> onShoot);
/// `onUpdate` gets the ball's y at every step.
Routine IEFlyBullet(const LevelStage& stage, Vec2 start, Vec2 end, std::function<void(float)> onUpdate);
} // namespace ToolCannon

namespace ToolShuffle {
Routine IEPerformShuffle(const LevelStage& stage, Vec2 start, Vec2 end);
}

} // namespace brivane

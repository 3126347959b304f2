#pragma once

#include "level/stage/PropLayer.h"

namespace brivane {

class ViewItem;
struct LevelStage;

// Each start booster's flight, from where its prop is. `onPerform` changes the board at the impact.

namespace StartBoosterBoom {
Routine IEUseStartBoosterBoom(const LevelStage& stage, PropHandle boom, Vec2 endPos,
                              std::function<void()> onPerform);
}

namespace StartBoosterPropeller {
Routine IEUseStartBoosterPropeller(const LevelStage& stage, PropHandle propeller, Vec2 endPos,
                                   std::function<void()> onPerform);
}

namespace StartBoosterLightBall {
Routine IEUseStartBoosterLightBall(const LevelStage& stage, PropHandle ball, std::vector<ViewItem*> pieces,
                                   std::function<void()> onPerform);
}

} // namespace brivane

#pragma once

#include "level/props/PropLayer.h"

namespace brivane {

class ViewItem;
struct LevelModule;

// Each start booster's flight, from where its prop is. `onPerform` changes the board at the impact.

namespace StartBoosterBoom {
Routine IEUseStartBoosterBoom(LevelModule& level, PropHandle boom, Vec2 endPos,
                              std::function<void()> onPerform);
}

namespace StartBoosterPropeller {
Routine IEUseStartBoosterPropeller(LevelModule& level, PropHandle propeller, Vec2 endPos,
                                   std::function<void()> onPerform);
}

namespace StartBoosterLightBall {
Routine IEUseStartBoosterLightBall(LevelModule& level, PropHandle ball, std::vector<ViewItem*> pieces,
                                   std::function<void()> onPerform);
}

} // namespace brivane

#pragma once

#include "framework/config/ResourceType.h"
#include "level/stage/PropLayer.h"

namespace brivane {

struct LevelStage;

/// Carries the three start boosters in, and whichever were not launched out again.
class DeliveryPlate {
public:
    DeliveryPlate(const LevelStage& stage, Vec2 startPos);

    Routine IEMoveIn(Vec2 position);
    Routine IEMoveOut(Vec2 outPosition);
    /// Takes a booster off the plate.
    PropHandle Launch(ResourceType booster);

    static PropLook LookOf(ResourceType booster);

private:
    const LevelStage& stage_;
    PropHandle plate_;
    std::map<ResourceType, PropHandle> boosters_;
};

} // namespace brivane

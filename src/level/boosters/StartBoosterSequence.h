#pragma once

#include "board/Cell.h"
#include "level/boosters/DeliveryPlate.h"

namespace brivane {

class IItem;
class ViewBoard;

/// The chosen start boosters striking the board, once, before the first block.
class StartBoosterSequence {
public:
    static Routine IEHandleUseStartBoosters(LevelModule& level, std::vector<ResourceType> boosters);

private:
    explicit StartBoosterSequence(LevelModule& level);

    Routine IERun(std::vector<ResourceType> boosters);
    Routine IEHandleUseStartBoosterBoom();
    Routine IEHandleUseStartBoosterPropeller();
    Routine IEHandleUseStartBoosterLightBall();
    Cell ChooseBoomAnchor() const;

    LevelModule& level_;
    ViewBoard& board_;
    /// What no booster has claimed yet. Each takes its targets at its launch.
    std::vector<IItem*> availableItems_;
    DeliveryPlate plate_;
    Scope flights_;
};

} // namespace brivane

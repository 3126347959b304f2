#pragma once

#include "board/Cell.h"
#include "level/boosters/DeliveryPlate.h"

namespace brivane {

class BoardController;
class IItem;
class ViewBoard;

/// The chosen start boosters striking the board, once, before the first block.
class StartBoosterSequence {
public:
    static Routine IEHandleUseStartBoosters(const LevelStage& stage, BoardController& board,
                                            std::vector<ResourceType> boosters);

private:
    StartBoosterSequence(const LevelStage& stage, BoardController& board);

    Routine IERun(std::vector<ResourceType> boosters);
    Routine IEHandleUseStartBoosterBoom();
    Routine IEHandleUseStartBoosterPropeller();
    Routine IEHandleUseStartBoosterLightBall();
    Cell ChooseBoomAnchor() const;

    const LevelStage& stage_;
    BoardController& controller_;
    ViewBoard& board_;
    /// What no booster has claimed yet. Each takes its targets at its launch.
    std::vector<IItem*> availableItems_;
    DeliveryPlate plate_;
    Scope flights_;
};

} // namespace brivane

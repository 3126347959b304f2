#pragma once

#include "engine/Scope.h"
#include "framework/pools/Pool.h"
#include "level/combo/FxCombo.h"

namespace brivane {

class BoardController;
struct LevelStage;

/// Counts the waves of one drop and cheers each.
class ComboController {
public:
    ComboController(const LevelStage& stage, BoardController& board);

    int ConsecutiveCount() const { return consecutiveCount_; }
    void ResetCombo() { consecutiveCount_ = 0; }
    /// The board stays busy while the word shows.
    void ArchiveCombo(Vec2 position);
    void Clear();

    ObjectList<FxCombo>& Effects() { return effects_.Nodes(); }

private:
    Routine IEShowFxCombo(Vec2 position);

    const LevelStage& stage_;
    BoardController& board_;
    SimplePool<FxCombo> effects_;
    int consecutiveCount_ = 0;
    /// The word on show, which the next one replaces.
    FxCombo* latest_ = nullptr;
    Scope scope_;
};

} // namespace brivane

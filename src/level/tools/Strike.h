#pragma once

#include "level/board/ViewBoard.h"

namespace brivane {

class BoardController;

/// What a tool or a booster is aimed at: the pieces and obstacles that stood in some slots when it set
/// off. Each is hit once.
class Strike {
public:
    Strike(BoardController& board, ViewBoard::SlotList cells);

    void HitAll();
    /// Hits whatever is left that stands at a position which `isReached`.
    void HitWhere(const std::function<bool(Vec2)>& isReached);
    /// The blocks that were emptied keep their slots until this.
    void ClearEmptiedSlots() const { ViewBoard::SetNullGridPos(cells_); }

private:
    BoardController& board_;
    ViewBoard::SlotList cells_;
    std::vector<ISubItem*> pieces_;
    std::vector<IStatefulItem*> obstacles_;
};

} // namespace brivane

/*
 * Collects its targets once, when built, and forgets each as it is hit, so repeated calls with a
 * growing reach strike nothing twice.
 */
#include "level/tools/Strike.h"

#include "level/board/BoardController.h"

namespace brivane {

Strike::Strike(BoardController& board, ViewBoard::SlotList cells)
    : board_(board),
      cells_(std::move(cells)),
      pieces_(ViewBoard::GetSubItems(cells_)),
      obstacles_(ViewBoard::GetStatefulItems(cells_)) {}

void Strike::HitAll() {
    HitWhere([](Vec2) { return true; });
}

// Positions are read at the time of the call. The entry is nulled before the board is told, so it
// is already spent while the board reacts.
void Strike::HitWhere(const std::function<bool(Vec2)>& isReached) {
    for (ISubItem*& piece : pieces_)
        if (piece && isReached(ViewOf(*piece).GetWorldPosition()))
            board_.ArchiveSubItem(*std::exchange(piece, nullptr));
    for (IStatefulItem*& obstacle : obstacles_)
        if (obstacle && isReached(ViewOf(*obstacle).GetWorldPosition()))
            board_.ChangeStatefulItemState(*std::exchange(obstacle, nullptr));
}

} // namespace brivane

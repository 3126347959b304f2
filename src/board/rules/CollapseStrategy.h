#pragma once

#include "board/model/IBoard.h"

#include <span>

/// What a match does to the pieces in it and to the obstacles around it.
namespace brivane::CollapseStrategy {

/// Takes a matched piece out of its block, and removes and hides the block if that empties it.
/// What becomes of the piece is up to the caller.
void DetachSubItem(IBoard& board, ISubItem& piece);

/// One hit. A broken item is hidden and gives its slot to its inner block, if it has one; an inner
/// block that is all candy is collected there and then.
void ChangeStatefulItemState(IBoard& board, IStatefulItem& item);
void ChangeStatefulItemsState(IBoard& board, std::span<IStatefulItem* const> items);

} // namespace brivane::CollapseStrategy

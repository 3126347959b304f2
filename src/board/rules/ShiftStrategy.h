#pragma once

#include "board/model/IBoard.h"

#include <vector>

/// Gravity. Items move to their final slots at once; with `isAnimate` each is told by `IItem::OnShiftDown`.
namespace brivane::ShiftStrategy {

/// Lets one column fall. Returns how many slots are then free at its top, which is how far a block
/// in the drop row fell.
int TryShiftDownItemsAt(IBoard& board, int boardX, bool isAnimate);

/// Lets every column fall and returns the longest fall in rows. `boardXShifts` gets the column of
/// each item that moved.
int TryShiftDownItems(IBoard& board, bool isAnimate, std::vector<int>* boardXShifts = nullptr);

} // namespace brivane::ShiftStrategy

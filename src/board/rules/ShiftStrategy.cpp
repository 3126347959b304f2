/*
 * Packs each column downwards in one scan from the bottom, counting the empty slots that an item
 * can fall through. Items keep their order, and a locked slot stays put and becomes the floor for
 * those above it.
 */
#include "board/rules/ShiftStrategy.h"

#include <algorithm>

namespace brivane::ShiftStrategy {
namespace {

struct ColumnShift {
    int freeAtTop = 0;
    int longestFall = 0;
};

// In a column of item, empty, empty, item from the bottom, the gap is 2 at y = 3. That item moves
// to y = 1, and 2 slots are free at the top.
ColumnShift ShiftColumn(IBoard& board, int x, bool isAnimate, std::vector<int>* boardXShifts) {
    int gap = 0;
    int longestFall = 0;
    for (int y = 0; y < board.BoardSizeY(); ++y) {
        IGridSlot& slot = board.Item(x, y);
        if (slot.IsEmpty()) {
            ++gap;
        } else if (gap == 0 || slot.IsLocked()) {
            gap = 0;
        } else {
            IItem* item = slot.Item();
            // A move leaves the gap as it was, since it fills one slot below and opens this one.
            slot.SetItem(nullptr);
            board.Item(x, y - gap).SetItem(item);
            longestFall = std::max(longestFall, gap);
            if (boardXShifts)
                boardXShifts->push_back(x);
            if (isAnimate)
                item->OnShiftDown(gap);
        }
    }
    return {gap, longestFall};
}

} // namespace

int TryShiftDownItemsAt(IBoard& board, int boardX, bool isAnimate) {
    return ShiftColumn(board, boardX, isAnimate, nullptr).freeAtTop;
}

int TryShiftDownItems(IBoard& board, bool isAnimate, std::vector<int>* boardXShifts) {
    int longestFall = 0;
    for (int x = 0; x < board.BoardSizeX(); ++x)
        longestFall = std::max(longestFall, ShiftColumn(board, x, isAnimate, boardXShifts).longestFall);
    return longestFall;
}

} // namespace brivane::ShiftStrategy

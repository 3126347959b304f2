/*
 * Builds the quarter lists for each way of splitting a block, and collects the distinct pieces or
 * obstacles that a set of half-cells touches. The board lookups divide a half-cell into a slot and
 * a quarter, read the slot, and pass the result through AddDistinct, so results stand in the order
 * they were first met.
 */
#include "board/model/Helper.h"

#include <algorithm>

namespace brivane::Helper {
namespace {

using BrivaneConstant::BOARD_CELL_SIZE;

// Null is skipped, so callers can pass a lookup's result straight in. The search is linear and
// compares addresses.
template <typename T>
void AddDistinct(std::vector<T*>& list, T* item) {
    if (item && std::ranges::find(list, item) == list.end())
        list.push_back(item);
}

} // namespace

std::vector<Cell> GetRectangle(int startX, int startY, int endX, int endY) {
    std::vector<Cell> cells;
    for (int y = startY; y < endY; ++y) {
        for (int x = startX; x < endX; ++x)
            cells.push_back({x, y});
    }
    return cells;
}

std::vector<std::vector<Cell>> GetSubItemShapes(ShapeSplitType splitType, int size) {
    // With size 2, half is 1: left covers {0, 0} and {0, 1}, right covers {1, 0} and {1, 1}, and
    // the four corner shapes are one quarter each.
    const int half = size / 2;
    const auto left = [&] { return GetRectangle(0, 0, half, size); };
    const auto right = [&] { return GetRectangle(half, 0, half + 1, size); };
    const auto lower = [&] { return GetRectangle(0, 0, size, half); };
    const auto upper = [&] { return GetRectangle(0, half, size, half + 1); };
    const auto lowerLeft = [&] { return GetRectangle(0, 0, half, half); };
    const auto lowerRight = [&] { return GetRectangle(half, 0, half + 1, half); };
    const auto upperLeft = [&] { return GetRectangle(0, half, half, half + 1); };
    const auto upperRight = [&] { return GetRectangle(half, half, half + 1, half + 1); };

    // The undivided half comes before the two single quarters. Reordering a list would change
    // which piece gets which colour.
    switch (splitType) {
    case ShapeSplitType::Full:
        return {GetRectangle(0, 0, size, size)};
    case ShapeSplitType::Ver:
        return {left(), right()};
    case ShapeSplitType::Hor:
        return {lower(), upper()};
    case ShapeSplitType::Hor_Down_Ver:
        return {lower(), upperLeft(), upperRight()};
    case ShapeSplitType::Hor_Up_Ver:
        return {upper(), lowerLeft(), lowerRight()};
    case ShapeSplitType::Ver_Left_Hor:
        return {left(), lowerRight(), upperRight()};
    case ShapeSplitType::Ver_Right_Hor:
        return {right(), lowerLeft(), upperLeft()};
    case ShapeSplitType::Ver_Hor:
        return {lowerLeft(), lowerRight(), upperLeft(), upperRight()};
    }
    return {};
}

std::vector<ISubItem*> GetDistinctSubItems(const IParentItem& block) {
    std::vector<ISubItem*> pieces;
    for (const Cell quarter : QUARTERS)
        AddDistinct(pieces, block.Item(quarter));
    return pieces;
}

ISubItem* GetSubItemInBoard(const IBoard& board, Cell halfCell) {
    // The half-cell must lie on the board, because the slot lookup does not check its index.
    // Half-cell {3, 4} is quarter {1, 0} of the block in cell {1, 2}.
    const IParentItem* block = board.Item(GetParentGridPosition(BOARD_CELL_SIZE, halfCell)).Block();
    return block ? block->Item(GetLocalGridPosition(BOARD_CELL_SIZE, halfCell)) : nullptr;
}

void GetDistinctSubItemsInBoard(const IBoard& board, std::span<const Cell> halfCells,
                                std::vector<ISubItem*>& found) {
    found.clear();
    for (const Cell halfCell : halfCells)
        AddDistinct(found, GetSubItemInBoard(board, halfCell));
}

void GetDistinctStatefulItemsInBoard(const IBoard& board, std::span<const Cell> halfCells,
                                     std::vector<IStatefulItem*>& found) {
    found.clear();
    for (const Cell halfCell : halfCells) {
        const Cell cell = GetParentGridPosition(BOARD_CELL_SIZE, halfCell);
        // Neighbours beyond the far edges are dropped before the slot is read: on a board 5 wide,
        // half-cell x = 10 gives cell x = 5. Half-cells that share a slot yield its obstacle once.
        if (IsGridPositionOnBoard(board.BoardSizeX(), board.BoardSizeY(), cell))
            AddDistinct(found, board.Item(cell).Stateful());
    }
}

} // namespace brivane::Helper

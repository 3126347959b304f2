#pragma once

#include "board/model/IBoard.h"

#include <span>
#include <vector>

/// Cell arithmetic that the rules share. A half-cell is a quarter of a block, counted across the whole board.
namespace brivane::Helper {

constexpr int GetIndexFromGridPos(Cell cell, int boardSizeX) {
    return cell.x + cell.y * boardSizeX;
}

constexpr Cell GetGridPosFromIndex(int index, int boardSizeX) {
    return {index % boardSizeX, index / boardSizeX};
}

constexpr bool IsGridPositionOnBoard(int boardSizeX, int boardSizeY, Cell cell) {
    return cell.x >= 0 && cell.x < boardSizeX && cell.y >= 0 && cell.y < boardSizeY;
}

/// The board cell that a half-cell lies in.
constexpr Cell GetParentGridPosition(int subBoardSize, Cell halfCell) {
    return {halfCell.x / subBoardSize, halfCell.y / subBoardSize};
}

/// The quarter of its block that a half-cell is.
constexpr Cell GetLocalGridPosition(int subBoardSize, Cell halfCell) {
    return {halfCell.x % subBoardSize, halfCell.y % subBoardSize};
}

/// Row by row; the end coordinates are excluded.
std::vector<Cell> GetRectangle(int startX, int startY, int endX, int endY);

/// The pieces of a split, in the order they are given their colours.
std::vector<std::vector<Cell>> GetSubItemShapes(ShapeSplitType splitType,
                                                int size = BrivaneConstant::BOARD_CELL_SIZE);

/// A block's pieces in scan order.
std::vector<ISubItem*> GetDistinctSubItems(const IParentItem& block);

/// The piece on a half-cell, or null. Pieces inside ice are not seen.
ISubItem* GetSubItemInBoard(const IBoard& board, Cell halfCell);

// These two replace the contents of `found`, so that a caller in a hurry can keep its storage.
void GetDistinctSubItemsInBoard(const IBoard& board, std::span<const Cell> halfCells,
                                std::vector<ISubItem*>& found);
void GetDistinctStatefulItemsInBoard(const IBoard& board, std::span<const Cell> halfCells,
                                     std::vector<IStatefulItem*>& found);

} // namespace brivane::Helper

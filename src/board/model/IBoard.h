#pragma once

#include "board/model/IGridSlot.h"

#include <span>
#include <vector>

namespace brivane {

/// A grid of slots. Items fall toward row 0; new blocks enter in the top row, the drop row.
class IBoard {
public:
    IBoard(const IBoard&) = delete;
    IBoard& operator=(const IBoard&) = delete;
    virtual ~IBoard() = default;

    int BoardSizeX() const { return boardSizeX_; }
    int BoardSizeY() const { return boardSizeY_; }

    /// The slot at a cell, which must be on the board.
    IGridSlot& Item(int x, int y) const { return *slots_[x * boardSizeY_ + y]; }
    IGridSlot& Item(Cell cell) const { return Item(cell.x, cell.y); }
    /// Every slot in scan order: column by column, each from the bottom.
    std::span<IGridSlot* const> Slots() const { return slots_; }

    /// Throws `std::logic_error` before the slots are attached.
    bool IsPositionOnBoard(Cell cell) const;
    /// Whether the whole drop row is free.
    bool CheckEmptyLastRow() const;

    /// Puts `item` in the drop row of column `x`. False when there is no such column or the slot is taken.
    bool FillAtRow(int x, IItem& item);

    /// Lets every block's pieces grow into its empty quarters, and removes the blocks that a candy has
    /// filled. True when anything grew.
    bool TryExpandItems();

protected:
    IBoard(int boardSizeX, int boardSizeY);

    /// The derived board owns the slots, and attaches one for each cell before the board is used.
    void AttachSlot(IGridSlot& slot);

private:
    int boardSizeX_;
    int boardSizeY_;
    std::vector<IGridSlot*> slots_;
};

} // namespace brivane

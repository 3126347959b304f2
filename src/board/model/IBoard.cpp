/*
 * Keeps the grid of slot pointers that a derived board fills in, and answers questions about the
 * drop row. It also runs the growth step over each block in turn and frees the slots of finished
 * ones.
 */
#include "board/model/IBoard.h"

#include "board/model/ExpandStrategy.h"
#include "board/model/Helper.h"

#include <stdexcept>

namespace brivane {

IBoard::IBoard(int boardSizeX, int boardSizeY)
    : boardSizeX_(boardSizeX), boardSizeY_(boardSizeY), slots_(boardSizeX * boardSizeY) {}

void IBoard::AttachSlot(IGridSlot& slot) {
    const Cell cell = slot.GridPosition();
    slots_.at(cell.x * boardSizeY_ + cell.y) = &slot;
}

bool IBoard::IsPositionOnBoard(Cell cell) const {
    // Testing the last pointer is enough when slots are attached in scan order.
    if (!slots_.empty() && !slots_.back())
        throw std::logic_error("Grid slots are not created.");
    return Helper::IsGridPositionOnBoard(boardSizeX_, boardSizeY_, cell);
}

bool IBoard::CheckEmptyLastRow() const {
    for (int x = 0; x < boardSizeX_; ++x) {
        if (!Item(x, boardSizeY_ - 1).IsEmpty())
            return false;
    }
    return true;
}

bool IBoard::FillAtRow(int x, IItem& item) {
    const Cell top{x, boardSizeY_ - 1};
    if (!IsPositionOnBoard(top) || !Item(top).IsEmpty())
        return false;
    Item(top).SetItem(&item);
    return true;
}

bool IBoard::TryExpandItems() {
    bool anyGrew = false;
    for (IGridSlot* slot : slots_) {
        IParentItem* block = slot->Block();
        if (!block || block->EmptyItemCount() == 0 || !ExpandStrategy::Expand(*block))
            continue;
        anyGrew = true;
        // Expand has already hidden the candy that fills the block. What is left is to free the
        // slot and hide the block itself.
        if (block->IsEmpty()) {
            slot->SetItem(nullptr);
            block->Hide();
        }
    }
    return anyGrew;
}

} // namespace brivane

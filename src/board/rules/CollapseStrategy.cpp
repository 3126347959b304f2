/*
 * Keeps the slots in step when a piece leaves its block or an obstacle takes a hit: a slot is
 * emptied or handed on before what stood there is hidden.
 */
#include "board/rules/CollapseStrategy.h"

namespace brivane::CollapseStrategy {

void DetachSubItem(IBoard& board, ISubItem& piece) {
    IParentItem& block = *piece.Parent();
    block.Remove(piece);
    if (block.IsEmpty()) {
        board.Item(block.GridPosition()).SetItem(nullptr);
        block.Hide();
    }
}

void ChangeStatefulItemState(IBoard& board, IStatefulItem& item) {
    // Two tools at once can both reach an item that the first has already broken.
    IGridSlot& slot = board.Item(item.GridPosition());
    // `NextState` applies the hit, so the slot check must come first. True means that the item
    // still stands.
    if (slot.Item() != &item || item.NextState())
        return;

    IContainInnerItem* container = slot.Container();
    // Null when there is nothing inside, which leaves the slot empty.
    IParentItem* inner = container ? container->GetInnerItem() : nullptr;
    slot.SetItem(inner);
    if (inner) {
        container->OnInnerItemReleased();
        if (inner->CheckLastItemIsCandy()) {
            slot.SetItem(nullptr);
            inner->Hide();
        }
    }
    item.Hide();
}

void ChangeStatefulItemsState(IBoard& board, std::span<IStatefulItem* const> items) {
    for (IStatefulItem* item : items)
        ChangeStatefulItemState(board, *item);
}

} // namespace brivane::CollapseStrategy

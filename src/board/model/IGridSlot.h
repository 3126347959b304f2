#pragma once

#include "board/model/IParentItem.h"
#include "board/model/IStatefulItem.h"

namespace brivane {

/// One cell of a board, holding at most one item.
class IGridSlot {
public:
    Cell GridPosition() const { return gridPosition_; }
    bool IsEmpty() const { return !item_; }
    bool IsLocked() const { return Stateful() && Stateful()->IsLocked(); }

    IItem* Item() const { return item_; }

    // The item as one kind; null when the slot is empty or holds another kind.
    IParentItem* Block() const {
        return item_ && item_->IsBlock() ? static_cast<IParentItem*>(item_) : nullptr;
    }
    IStatefulItem* Stateful() const {
        return item_ && item_->IsStateful() ? static_cast<IStatefulItem*>(item_) : nullptr;
    }
    IContainInnerItem* Container() const {
        return item_ && item_->IsContainer() ? static_cast<IContainInnerItem*>(item_) : nullptr;
    }

    /// Takes `item`, which may be null. The previous item is not told.
    void SetItem(IItem* item) {
        item_ = item;
        if (item)
            item->SetGridPosition(gridPosition_);
    }

protected:
    explicit IGridSlot(Cell gridPosition) : gridPosition_(gridPosition) {}
    ~IGridSlot() = default;

private:
    Cell gridPosition_;
    IItem* item_ = nullptr;
};

} // namespace brivane

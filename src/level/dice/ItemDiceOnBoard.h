#pragma once

#include "level/board/ViewItem.h"

namespace brivane {

/// A die's place on the board: it falls like a block, and keeps its slot after it has broken. Dice come only
/// after a win, so the plain model needs no counterpart.
class ItemDiceOnBoard final : public ViewItem, public IItem {
    Q_OBJECT

public:
    using ViewItem::ViewItem;

    void Hide() override { SetActive(false); }
    void OnShiftDown(int rows) override { FallTo(GridPosition(), rows); }
};

} // namespace brivane

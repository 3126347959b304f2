#pragma once

#include "board/model/IGridSlot.h"
#include "level/board/CellBackgroundView.h"

namespace brivane {

class ViewGridSlot final : public IGridSlot {
public:
    ViewGridSlot(Cell gridPosition, CellBackgroundView* tile)
        : IGridSlot(gridPosition), backgroundView_(tile) {}

    /// Null in the drop row.
    CellBackgroundView* BackGroundView() const { return backgroundView_; }

    /// Lifts the tile and the item above the board's dimmer.
    void SetHighlight(bool isOn) const {
        if (backgroundView_)
            backgroundView_->SetLifted(isOn);
        if (Item())
            ViewOf(*Item()).SetLifted(isOn);
    }

private:
    CellBackgroundView* backgroundView_;
};

} // namespace brivane

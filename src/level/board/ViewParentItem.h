#pragma once

#include "board/model/IParentItem.h"
#include "level/board/JellyWobble.h"
#include "level/board/ViewItem.h"

namespace brivane {

class ViewPiece;

/// A jelly block. It has no look of its own, but carries its pieces.
class ViewParentItem final : public ViewItem, public IParentItem {
    Q_OBJECT

public:
    ViewParentItem(BoardController& board, const BlockKeys& keys);

    /// The middle of some quarters, from the block's centre.
    static Vec2 GetCellPosition(QuarterSet quarters);

    void Show() override;
    void Hide() override { Destroy(); }
    void Clear() override { Destroy(); }
    /// With every piece that it still carries.
    void Destroy() override;
    void SetLifted(bool isLifted) override;
    void OnShiftDown(int rows) override { FallTo(GridPosition(), rows); }
    void OnExpandSubItem() override;

    void SetActiveJellyEffect(bool isActive) { wobble_.SetActive(isActive); }
    /// The landing bounce.
    void ShiftDownOscillation();
    const JellyWobble& Wobble() const { return wobble_; }

private:
    std::vector<ViewPiece*> pieces_;
    JellyWobble wobble_;
};

} // namespace brivane

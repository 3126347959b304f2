#pragma once

#include "level/board/ViewPiece.h"

namespace brivane {

/// A coloured piece of jelly.
class ViewSubItem final : public ViewPiece {
    Q_OBJECT

public:
    ViewSubItem(BoardController& board, ViewParentItem& block, ItemKey color)
        : ViewPiece(board, block, color, ObjectiveType::JELLY) {}

    /// Shrinks away without counting.
    void Hide() override;
    TaskHandle Collapse(Vec2 gatheringPoint) override;
    void Strike() override;
    void PlayExplosionFx(Vec2 position) override;
};

} // namespace brivane

#pragma once

#include "level/board/ViewPiece.h"

namespace brivane {

/// A candy. However it leaves play, it flies to its objective and counts on arrival.
class ViewSubItemCandy final : public ViewPiece {
    Q_OBJECT

public:
    ViewSubItemCandy(BoardController& board, ViewParentItem& block)
        : ViewPiece(board, block, ItemKey::CANDY, ObjectiveType::CANDY) {}

    void Show() override;
    void Hide() override;
    TaskHandle Collapse(Vec2 gatheringPoint) override;
    void Strike() override { Hide(); }
};

} // namespace brivane

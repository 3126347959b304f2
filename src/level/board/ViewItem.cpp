/*
 * Does what all board views share: lifting, leaving the board, and playing falls and bounces
 * through one handle, so that a new one replaces the last.
 */
#include "level/board/ViewItem.h"
#include "engine/Scope.h"

#include "level/board/BoardController.h"

namespace brivane {

void ViewItem::SetLifted(bool isLifted) {
    if (std::exchange(isLifted_, isLifted) != isLifted)
        emit liftedChanged();
}

void ViewItem::Destroy() {
    KillTweens();
    SetActive(false);
    board_.Scene().Retire(*this);
}

void ViewItem::PlayMotion(Tween motion) {
    // Stopped first, or a fall and a bounce would both move the item.
    motion_.Stop();
    motion_ = board_.Stage().scope.Play(std::move(motion.SetTarget(TweenLifetime())));
}

void ViewItem::FallTo(Cell cell, int rows) {
    // Time grows with the rows, so every fall has the same speed.
    const double seconds = rows * BrivaneConstant::ITEM_SHIFT_DOWN_DURATION_PER_UNIT;
    PlayMotion(MoveTo(board_.GetViewBoard().GetWorldPosition(cell), seconds).SetEase(Ease::Linear));
}

void ViewItem::UpdateUIObjectiveDisplay(ObjectiveType type) {
    board_.PieceCounted(type);
}

} // namespace brivane

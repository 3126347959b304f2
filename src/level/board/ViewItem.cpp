#include "level/board/ViewItem.h"

#include "level/LevelModule.h"
#include "level/board/BoardController.h"
#include "level/flow/GameController.h"
#include "level/hud/UIGamePlay.h"

namespace brivane {

void ViewItem::SetLifted(bool isLifted) {
    if (std::exchange(isLifted_, isLifted) != isLifted)
        emit liftedChanged();
}

void ViewItem::Destroy() {
    KillTweens();
    SetActive(false);
    level_.board->Scene().Retire(*this);
}

void ViewItem::PlayMotion(Tween motion) {
    motion_.Stop();
    motion_ = level_.scope.Play(std::move(motion.SetTarget(TweenLifetime())));
}

void ViewItem::FallTo(Cell cell, int rows) {
    const double seconds = rows * BrivaneConstant::ITEM_SHIFT_DOWN_DURATION_PER_UNIT;
    PlayMotion(MoveTo(level_.board->GetViewBoard().GetWorldPosition(cell), seconds).SetEase(Ease::Linear));
}

void ViewItem::UpdateUIObjectiveDisplay(ObjectiveType type) {
    GameController& game = *level_.game;
    const int from = game.GetObjectiveRemain(type);
    game.ArchiveObjective(type, -1);
    level_.ui->UpdateObjectiveDisplay(type, from, game.GetObjectiveRemain(type));
}

} // namespace brivane

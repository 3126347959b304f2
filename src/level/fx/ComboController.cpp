#include "level/fx/ComboController.h"

#include "framework/Services.h"
#include "level/LevelModule.h"
#include "level/board/BoardController.h"

namespace brivane {

ComboController::ComboController(LevelModule& level) : level_(level), effects_(level.services.scheduler) {}

void ComboController::ArchiveCombo(Vec2 position) {
    ++consecutiveCount_;
    level_.scope.Start(IEShowFxCombo(position));
}

void ComboController::Clear() {
    ResetCombo();
    latest_ = nullptr;
    effects_.DespawnAll();
}

Routine ComboController::IEShowFxCombo(Vec2 position) {
    FxCombo& effect = effects_.Spawn();
    effect.SetZ(consecutiveCount_);
    // Words of one chain would pile up on one another, so the last makes way; it still holds the board.
    if (latest_)
        level_.scope.Play(latest_->GiveWay());
    latest_ = &effect;
    level_.board->RequestExecuteAnimTask();
    co_await effect.ShowFx(consecutiveCount_, position);
    if (latest_ == &effect)
        latest_ = nullptr;
    effects_.Despawn(effect);
    level_.board->ReleaseExecuteAnimTask();
}

} // namespace brivane

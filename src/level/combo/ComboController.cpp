/*
 * Cheers each wave of a chain with a pooled word. A dropped block resets the count, and each
 * cleared wave raises it and starts a routine that keeps the board busy until its word has ended.
 */
#include "level/combo/ComboController.h"
#include "engine/Scope.h"

#include "level/board/BoardController.h"
#include "level/stage/LevelStage.h"

namespace brivane {

ComboController::ComboController(const LevelStage& stage, BoardController& board)
    : stage_(stage), board_(board), effects_(stage.view.scheduler), scope_(stage.view.scheduler) {
    scope_.Listen(board.BlockDropped, [this] { ResetCombo(); });
    scope_.Listen(board.ChainWaveCleared, [this](Vec2 centre) { ArchiveCombo(centre); });
}

void ComboController::ArchiveCombo(Vec2 position) {
    ++consecutiveCount_;
    stage_.scope.Start(IEShowFxCombo(position));
}

void ComboController::Clear() {
    ResetCombo();
    // The pointer must not outlast the pooled word it refers to.
    latest_ = nullptr;
    effects_.DespawnAll();
}

Routine ComboController::IEShowFxCombo(Vec2 position) {
    FxCombo& effect = effects_.Spawn();
    effect.SetZ(consecutiveCount_);
    // Words of one chain would pile up on one another, so the last makes way; it still holds the board.
    if (latest_)
        stage_.scope.Play(latest_->GiveWay());
    latest_ = &effect;
    board_.RequestExecuteAnimTask();
    co_await effect.ShowFx(consecutiveCount_, position);
    // A newer word may have taken over meanwhile, and it must stay known so that the next wave can
    // make it give way.
    if (latest_ == &effect)
        latest_ = nullptr;
    effects_.Despawn(effect);
    board_.ReleaseExecuteAnimTask();
}

} // namespace brivane

/*
 * Turns the use of a tool into routines that play its animation and change the board. The three
 * aimed tools take the same path: `GetReach` gives the slots, a `Strike` on them is hit from the
 * animation's callback, emptied slots are cleared and the items shift down. The shuffle moves the
 * blocks first and then looks for matches. These board routines run inside `IEWhileBusy`, on the
 * stage's scope, so the public calls return before the board has settled.
 */
#include "level/tools/ToolController.h"

#include "engine/Scope.h"
#include "framework/resources/GameResourceManager.h"
#include "level/board/BoardController.h"
#include "level/stage/BoardCamera.h"
#include "level/stage/LevelStage.h"
#include "level/stage/PropLayer.h"
#include "level/tools/Strike.h"
#include "level/tools/ToolAnimations.h"

namespace brivane {

namespace {

constexpr ResourceType kHammer = ResourceType::TOOL_ITEM1;
constexpr ResourceType kBow = ResourceType::TOOL_ITEM2;
constexpr ResourceType kCannon = ResourceType::TOOL_ITEM3;
constexpr ResourceType kShuffle = ResourceType::TOOL_ITEM4;

} // namespace

// A shuffle needs at least two blocks, as a single one has nothing to change places with. The
// other tools need just one item of any kind, wherever it lies.
bool ToolController::CheckToolAvailable(ResourceType tool) const {
    const std::vector<IItem*> items = Board().GetAllItems();
    return tool == kShuffle ? std::ranges::count_if(items, &IItem::IsBlock) >= 2 : !items.empty();
}

ViewBoard::SlotList ToolController::GetReach(ResourceType tool, Cell target) const {
    using namespace Direction;
    switch (tool) {
    case kHammer:
        return Board().GetGridPosByShape(target, std::array{Cell{}, Left, Down, Up, Right});
    case kBow:
        return Board().GetGridPosByDirections(target, std::array{Left, Right});
    case kCannon:
        return Board().GetGridPosByDirections(target, std::array{Up, Down});
    default:
        return {};
    }
}

// The shuffle has no target and matches no branch, so passing it here does nothing; it goes
// through `TryUseBoosterShuffle`.
void ToolController::HandleUseBooster(ResourceType tool, Cell target) {
    if (tool == kHammer)
        stage_.scope.Start(IEWhileBusy(IDestroyByShape(target)));
    else if (tool == kBow)
        stage_.scope.Start(IEWhileBusy(IEDestroyHorizontal(target)));
    else if (tool == kCannon)
        stage_.scope.Start(IEWhileBusy(IEDestroyVertical(target)));
}

bool ToolController::TryUseBoosterShuffle() {
    // An empty result means that nothing was shuffled: no animation starts, and the false tells
    // the caller not to charge for the use.
    const std::optional<double> duration = Board().TryShuffle();
    if (!duration)
        return false;
    // The animation runs beside the shuffle and outside `IEWhileBusy`, so the board's release
    // doesn't wait for it.
    stage_.scope.Start(ToolShuffle::IEPerformShuffle(stage_, PositionOfButton(kShuffle), {}));
    stage_.scope.Start(IEWhileBusy(IEShuffle(*duration)));
    return true;
}

void ToolController::OnAfterUseTool(ResourceType tool) {
    // The -1 is a change to the stock, not the new quantity.
    resources_.SetResourceQuantity(-1, tool);
}

Routine ToolController::IDestroyByShape(Cell target) {
    Strike strike(board_, GetReach(kHammer, target));
    // `strike` lives in this routine's frame, which stays alive across the awaits, so the
    // reference is good for as long as the hammer is awaited.
    const std::function<void()> hit = [&strike] { strike.HitAll(); };
    co_await ToolHammer::IEUseHammer(stage_, PositionOfButton(kHammer), Board().GetWorldPosition(target),
                                     hit);
    co_await Seconds(0.5);
    strike.ClearEmptiedSlots();
    co_await board_.IEShiftDownItems(false);
}

Routine ToolController::IEDestroyHorizontal(Cell target) {
    Strike strike(board_, GetReach(kBow, target));
    const Vec2 start = Board().GetWorldPosition(0, target.y) - kRight * ToolBow::kRunUp;
    // One column past the last. A slot is hit only when the tip is strictly beyond it, so on a
    // board 6 wide the tip runs to column 6 to get past column 5.
    const Vec2 end = Board().GetWorldPosition(Board().BoardSizeX(), target.y);
    const std::function<void(float)> pierce = [&strike](float arrowX) {
        strike.HitWhere([arrowX](Vec2 position) { return position.x < arrowX; });
    };
    co_await ToolBow::IEUseBow(stage_, start, end, pierce);
    strike.ClearEmptiedSlots();
    co_await board_.IEShiftDownItems(false);
}

Routine ToolController::IEDestroyVertical(Cell target) {
    Strike strike(board_, GetReach(kCannon, target));
    const Vec2 stand = Board().GetWorldPosition(target.x, -2);
    const Vec2 sky = Board().GetWorldPosition(target.x, Board().BoardSizeY() - 1) + kUp * 10;
    const auto pierce = [&strike](float bulletY) {
        strike.HitWhere([bulletY](Vec2 position) { return position.y < bulletY; });
    };
    // The ball has a scope of its own here, so that it cannot outlive the strike.
    Scope shot(stage_.view.scheduler);
    const std::function<void()> fire = [&] {
        shot.Start(ToolCannon::IEFlyBullet(stage_, stand, sky, pierce));
    };
    // The cannon comes up from row -10 to row -2, below the board, and `fire` launches the ball
    // from there.
    co_await ToolCannon::IEUseCannon(stage_, SlideToolBar, Board().GetWorldPosition(target.x, -10), stand,
                                     fire);
    // The ball flies in `shot` and isn't awaited, so this pause is what gives it time to hit the
    // column before the slots are cleared.
    co_await Seconds(1);
    strike.ClearEmptiedSlots();
    co_await board_.IEShiftDownItems(false);
}

Routine ToolController::IEShuffle(double duration) {
    // The extra tenth lets the blocks come to rest before matches are looked for.
    co_await Seconds(duration + 0.1);
    co_await board_.IEFindMatchesAndCollapse(false);
}

Routine ToolController::IEWhileBusy(Routine operation) {
    board_.RequestExecuteAnimTask();
    co_await operation;
    board_.ReleaseExecuteAnimTask();
}

ViewBoard& ToolController::Board() const {
    return board_.GetViewBoard();
}

Vec2 ToolController::PositionOfButton(ResourceType tool) const {
    return stage_.camera.LandmarkToWorld(ResourceTypeName(tool), {0, -kStageSize.y * 0.4f});
}

} // namespace brivane

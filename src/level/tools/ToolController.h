#pragma once

#include "engine/Query.h"
#include "engine/Routine.h"
#include "framework/config/ResourceType.h"
#include "level/board/ViewBoard.h"

namespace brivane {

class BoardController;
class GameResourceManager;
struct LevelStage;

/// What the four tools do to the board. A tool costs no move, raises no combo and runs no lose check.
class ToolController {
public:
    /// A use is paid from the stock in `resources`.
    ToolController(const LevelStage& stage, GameResourceManager& resources, BoardController& board)
        : stage_(stage), resources_(resources), board_(board) {}

    bool CheckToolAvailable(ResourceType tool) const;
    /// The plus, row or column that a tool aimed at `target` covers; nothing for any other item.
    ViewBoard::SlotList GetReach(ResourceType tool, Cell target) const;

    // These keep the board busy until it has settled again. Paying is up to the caller.
    void HandleUseBooster(ResourceType tool, Cell target);
    bool TryUseBoosterShuffle();

    /// Pays for one use.
    void OnAfterUseTool(ResourceType tool);
    void UseTool(ResourceType tool) { OnAfterUseTool(tool); }

    /// Asks the display to slide the tool bar by that much, out of a tool's way or back.
    Signal<Vec2> SlideToolBar;
    /// Won, or failed and not yet resumed: the tool bar takes no clicks.
    Query<bool> IsLevelOver;

private:
    Routine IDestroyByShape(Cell target);
    Routine IEDestroyHorizontal(Cell target);
    Routine IEDestroyVertical(Cell target);
    Routine IEShuffle(double duration);
    Routine IEWhileBusy(Routine operation);
    ViewBoard& Board() const;
    Vec2 PositionOfButton(ResourceType tool) const;

    const LevelStage& stage_;
    GameResourceManager& resources_;
    BoardController& board_;
};

} // namespace brivane

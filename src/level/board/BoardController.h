#pragma once

#include "board/ObjectiveCounts.h"
#include "engine/Query.h"
#include "engine/Routine.h"
#include "level/board/BoardScene.h"
#include "level/board/ViewBoard.h"
#include "level/stage/LevelStage.h"

namespace brivane {

class ItemGenerator;
class MatchFinder;
class TutorialManager;
struct DataLevel;

/// Owns the board being played and runs its cascades.
class BoardController {
public:
    BoardController(const LevelStage& stage, TutorialManager& tutorial);
    ~BoardController();

    /// The generator leans towards the `objectives` still to collect.
    void InitBoard(const DataLevel& record, const ObjectiveCounts& objectives);
    void Clear();

    /// Only while a level is started.
    ViewBoard& GetViewBoard() const { return *viewBoard_; }
    BoardScene& Scene() { return scene_; }
    const LevelStage& Stage() const { return stage_; }
    TutorialManager& Tutorial() const { return tutorial_; }

    // The busy counter: input, tools and the level's end wait while anything holds it.
    bool IsBusy() const { return executingAnimTasks_ > 0; }
    void RequestExecuteAnimTask() { ++executingAnimTasks_; }
    void ReleaseExecuteAnimTask() { executingAnimTasks_ = std::max(executingAnimTasks_ - 1, 0); }
    /// Gives up after a minute, so that a count left raised cannot stop the level for ever.
    Until UntilIdle() const;

    /// Where the next block waits.
    Vec2 GetSpawnPosition() const;
    /// From the centre to the cells just outside the board's corners.
    Vec2 GetBoardExtents() const;
    /// Nothing when the point is off the board.
    std::optional<Cell> TryGetGridPosition(Vec2 position) const;
    /// The empty cells below the drop row.
    std::vector<Cell> GetFreePosForDice() const;

    ViewParentItem& RequestCreateItem();
    /// Drops the block into the column that it is over, unless that is full or off the board.
    bool TryFillElement(ViewParentItem& block);

    /// Matches, grows and shifts until the board is still.
    Routine IEFindMatchesAndCollapse(bool isCountAsCombo);
    /// Closes the gaps first.
    Routine IEShiftDownItems(bool isCountAsCombo);

    /// Takes out a piece that a tool or booster has reached. Its block keeps its slot, even when empty.
    void ArchiveSubItem(ISubItem& piece);
    void ChangeStatefulItemState(IStatefulItem& item);
    void ChangeStatefulItemsState(std::span<IStatefulItem* const> items);

    // Heard and answered by the level above the board.
    /// A block has been dropped, and its chain starts again.
    Signal<> BlockDropped;
    /// A wave of a dropped block's chain has cleared around that point.
    Signal<Vec2> ChainWaveCleared;
    /// A piece that counts towards an objective has been collected.
    Signal<ObjectiveType> PieceCounted;
    /// Where that objective's display is, in the board's world.
    Query<Vec2, ObjectiveType> ObjectivePosition;
    /// What a drop's routine runs last, within it, once its own cascade is over: the level's check for a loss
    /// and the next block.
    Query<std::optional<Routine>> AfterDrop;

private:
    Routine IEFillElement(int column);
    Routine IECloseGaps();
    std::vector<TaskHandle> CollapseSubItems(std::span<ISubItem* const> pieces);

    const LevelStage& stage_;
    TutorialManager& tutorial_;
    const ObjectiveCounts* objectives_ = nullptr;
    BoardScene scene_;
    std::unique_ptr<ViewBoard> viewBoard_;
    std::unique_ptr<ItemGenerator> itemGenerator_;
    std::unique_ptr<MatchFinder> matchFinder_;
    int executingAnimTasks_ = 0;
};

} // namespace brivane

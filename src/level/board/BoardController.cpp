/*
 * Holds the board of the level being played and runs the cascade that follows each drop.
 * TryFillElement places a block and starts a routine that lets it fall, clears matches wave by
 * wave, and finally awaits whatever AfterDrop supplies. Each wave collapses its pieces, changes
 * the stateful items beside them, lets items expand and closes the gaps before the next search.
 * The routines raise a busy counter while they work, and each raise needs its own release.
 * InitBoard must come before anything that touches the board, and Clear takes the board away
 * again.
 */
#include "level/board/BoardController.h"
#include "engine/Scope.h"

#include "board/generator/ItemGenerator.h"
#include "board/model/Helper.h"
#include "board/rules/CollapseStrategy.h"
#include "board/rules/ShiftStrategy.h"
#include "framework/sound/SoundController.h"
#include "level/board/ViewParentItem.h"
#include "level/board/ViewPiece.h"

namespace brivane {
namespace {

using namespace BrivaneConstant;

constexpr double kIdleTimeout = 60;
constexpr double kExpandTime = 0.25;
constexpr double kPauseBetweenWaves = 0.1;

/// Moves half way to each piece in turn, so the later ones weigh more.
Vec2 GatheringPoint(auto&& pieces) {
    std::optional<Vec2> point;
    for (ISubItem* piece : pieces) {
        const Vec2 position = ViewOf(*piece).GetWorldPosition();
        // The first piece is averaged with itself and so sets the start. Positions 0, 4 and 8 give
        // 0, then 2, then 5, where a plain mean would give 4.
        point = (point.value_or(position) + position) / 2;
    }
    return point.value_or(Vec2{});
}

} // namespace

BoardController::BoardController(const LevelStage& stage, TutorialManager& tutorial)
    : stage_(stage), tutorial_(tutorial) {}

BoardController::~BoardController() = default;

void BoardController::InitBoard(const DataLevel& record, const ObjectiveCounts& objectives) {
    // Only the address is kept, and it is read for each new block. The counts must outlive play on
    // this board, and changes to them reach the generator.
    objectives_ = &objectives;
    itemGenerator_ = std::make_unique<ItemGenerator>(record, stage_.random);
    viewBoard_ = std::make_unique<ViewBoard>(*this, record.BoardSizeX, record.BoardSizeY);
    viewBoard_->Fill(record.ItemDatas);
    matchFinder_ = std::make_unique<MatchFinder>(*viewBoard_);
}

void BoardController::Clear() {
    // A routine that was stopped half way never reaches its release, so the count is reset
    // outright.
    executingAnimTasks_ = 0;
    // The finder was built from the view board and goes before it. The scene owns the drawn items
    // and is emptied last, when the board is gone.
    matchFinder_.reset();
    itemGenerator_.reset();
    viewBoard_.reset();
    scene_.Clear();
}

Until BoardController::UntilIdle() const {
    return Until([this] { return !IsBusy(); }, kIdleTimeout);
}

Vec2 BoardController::GetSpawnPosition() const {
    return {0, viewBoard_->GetWorldPosition(0, viewBoard_->BoardSizeY()).y};
}

Vec2 BoardController::GetBoardExtents() const {
    return viewBoard_->GetWorldPosition(viewBoard_->BoardSizeX(), viewBoard_->BoardSizeY());
}

std::optional<Cell> BoardController::TryGetGridPosition(Vec2 position) const {
    const Cell cell = viewBoard_->WorldToCell(position);
    return viewBoard_->IsPositionOnBoard(cell) ? std::optional(cell) : std::nullopt;
}

std::vector<Cell> BoardController::GetFreePosForDice() const {
    std::vector<Cell> cells;
    for (const IGridSlot* slot : viewBoard_->Slots())
        if (slot->IsEmpty() && slot->GridPosition().y < viewBoard_->BoardSizeY() - 1)
            cells.push_back(slot->GridPosition());
    return cells;
}

ViewParentItem& BoardController::RequestCreateItem() {
    return viewBoard_->CreateItem(itemGenerator_->NextBlock(*viewBoard_, *objectives_));
}

bool BoardController::TryFillElement(ViewParentItem& block) {
    const int column = viewBoard_->WorldToCell(block.Position()).x;
    if (!viewBoard_->FillAtRow(column, block))
        return false;
    // Started in the level's scope, so the cascade is cut short when that is cleared.
    stage_.scope.Start(IEFillElement(column));
    return true;
}

Routine BoardController::IEFillElement(int column) {
    // Held for the whole drop. The cascade inside raises the count again, so it goes 1, 2, 1 and
    // the board does not look idle between the two.
    RequestExecuteAnimTask();
    BlockDropped();

    if (const int rows = ShiftStrategy::TryShiftDownItemsAt(*viewBoard_, column, true); rows > 0) {
        co_await Seconds(rows * ITEM_SHIFT_DOWN_DURATION_PER_UNIT);
        stage_.view.sound.PlayBlockDropSound();
        viewBoard_->ShiftDownOscillationAt(column);
        co_await Seconds(ITEM_SHIFT_DOWN_OSCILLATION_DURATION);
    }
    co_await IEFindMatchesAndCollapse(true);
    // A drop that neither falls nor matches is over before its move has been counted.
    co_await NextFrame();

    // Let go before AfterDrop is awaited: if that routine waited for an idle board while this one
    // held the count, it would wait until the timeout.
    ReleaseExecuteAnimTask();
    if (std::optional<Routine> after = AfterDrop())
        co_await std::move(*after);
}

Routine BoardController::IEFindMatchesAndCollapse(bool isCountAsCombo) {
    RequestExecuteAnimTask();
    std::vector<ISubItem*> pieces;
    std::vector<IStatefulItem*> hitItems;
    for (;;) {
        // The last wave moved blocks, so the state is read afresh before each search.
        matchFinder_->UpdateBoardState(*viewBoard_);
        // A copy, because another cascade may use the finder while this one waits.
        const Matches matches = matchFinder_->FindMatches(*viewBoard_);
        Helper::GetDistinctSubItemsInBoard(*viewBoard_, matches.matched, pieces);
        if (pieces.empty())
            break;

        const Vec2 centre = GatheringPoint(pieces);
        const std::vector<TaskHandle> flights = CollapseSubItems(pieces);
        co_await Seconds(ITEM_COLLAPSE_DURATION);
        // The flights end in this frame too, and their pieces are scored before the combo rises.
        std::ranges::for_each(flights, &TaskHandle::Complete);
        if (isCountAsCombo)
            ChainWaveCleared(centre);

        // The neighbours come from the copy made before the pieces left, so they are still known
        // although the matched pieces are detached by now.
        Helper::GetDistinctStatefulItemsInBoard(*viewBoard_, matches.neighbours, hitItems);
        ChangeStatefulItemsState(hitItems);
        // Expanding comes before the gaps close, while the room left by this wave has not yet been
        // filled from above.
        if (viewBoard_->TryExpandItems())
            co_await Seconds(kExpandTime);
        co_await IECloseGaps();
    }
    ReleaseExecuteAnimTask();
}

Routine BoardController::IEShiftDownItems(bool isCountAsCombo) {
    co_await IECloseGaps();
    co_await IEFindMatchesAndCollapse(isCountAsCombo);
}

Routine BoardController::IECloseGaps() {
    std::vector<int> columns;
    if (const int rows = ShiftStrategy::TryShiftDownItems(*viewBoard_, true, &columns); rows > 0) {
        co_await Seconds(rows * ITEM_SHIFT_DOWN_DURATION_PER_UNIT);
        // Only equal neighbours are dropped, so this relies on a column's entries standing
        // together: 2, 2, 5 becomes 2, 5, and column 2 wobbles once.
        columns.erase(std::ranges::unique(columns).begin(), columns.end());
        for (const int column : columns)
            viewBoard_->ShiftDownOscillationAt(column);
        co_await Seconds(ITEM_SHIFT_DOWN_OSCILLATION_DURATION);
    }
    // Runs even when nothing fell, which keeps a pause between any two waves.
    co_await Seconds(kPauseBetweenWaves);
}

std::vector<TaskHandle> BoardController::CollapseSubItems(std::span<ISubItem* const> pieces) {
    std::map<ItemKey, Vec2> gatheringPoints;
    // Each colour's point is fixed before the first flight starts, so a piece already on its way
    // cannot shift the target of the others. A colour without pieces gets the origin, which no
    // piece looks up.
    for (const ItemKey color : JELLY_COLORS) {
        const auto hasColor = [color](const ISubItem* piece) { return piece->ItemId() == color; };
        gatheringPoints[color] = GatheringPoint(pieces | std::views::filter(hasColor));
    }

    std::vector<TaskHandle> flights;
    for (ISubItem* piece : pieces) {
        flights.push_back(static_cast<ViewPiece*>(piece)->Collapse(gatheringPoints[piece->ItemId()]));
        CollapseStrategy::DetachSubItem(*viewBoard_, *piece);
    }
    return flights;
}

void BoardController::ArchiveSubItem(ISubItem& piece) {
    // A piece that no block carries, or that is no longer active, is passed over. Parent() is used
    // only after that check.
    auto& view = static_cast<ViewPiece&>(piece);
    if (!view.IsCarried() || !view.IsActive())
        return;
    piece.Parent()->Remove(piece);
    view.Strike();
}

void BoardController::ChangeStatefulItemState(IStatefulItem& item) {
    CollapseStrategy::ChangeStatefulItemState(*viewBoard_, item);
}

void BoardController::ChangeStatefulItemsState(std::span<IStatefulItem* const> items) {
    CollapseStrategy::ChangeStatefulItemsState(*viewBoard_, items);
}

} // namespace brivane

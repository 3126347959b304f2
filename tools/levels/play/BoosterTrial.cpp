/*
 * Measures how near the start boosters alone can bring a level to its objectives. Each trial
 * rewinds one shared board, strikes it with the three boosters in turn, and lets the simulator
 * settle what is left. What the strikes and the settling collected is added up, and the best trial
 * counts. One random stream runs through all the trials, so their order affects the result.
 */
#include "levels/play/BoosterTrial.h"

#include "board/generator/BoardSimulator.h"
#include "board/model/Helper.h"
#include "board/rules/CollapseStrategy.h"
#include "engine/Random.h"

namespace brivane {
namespace {

template <typename T>
T TakeAny(std::vector<T>& list, Random& random) {
    // Moving the pick to the end makes removal cheap but does not keep the list's order. The list
    // must not be empty.
    std::swap(list[random.Range(0, static_cast<int>(list.size()))], list.back());
    const T taken = list.back();
    list.pop_back();
    return taken;
}

void Destroy(IBoard& board, ISubItem& piece) {
    CollapseStrategy::DetachSubItem(board, piece);
    piece.Hide();
}

void Strike(IBoard& board, Cell cell) {
    if (!board.IsPositionOnBoard(cell))
        return;
    if (IStatefulItem* obstacle = board.Item(cell).Stateful()) {
        CollapseStrategy::ChangeStatefulItemState(board, *obstacle);
    } else if (const IParentItem* block = board.Item(cell).Block()) {
        for (ISubItem* piece : Helper::GetDistinctSubItems(*block))
            Destroy(board, *piece);
    }
}

std::vector<Cell> OccupiedCells(const IBoard& board) {
    std::vector<Cell> cells;
    for (const IGridSlot* slot : board.Slots()) {
        if (!slot->IsEmpty())
            cells.push_back(slot->GridPosition());
    }
    return cells;
}

// The boosters aim a little more freely here than in the game, which errs on the safe side.

void Boom(IBoard& board, Random& random) {
    std::vector<Cell> cells = OccupiedCells(board);
    if (cells.empty())
        return;
    // The anchor is an occupied cell, so the square of four always covers at least one item. From
    // {2, 0} the two cells with y at -1 lie off the board, and Strike skips them.
    const Cell anchor = TakeAny(cells, random);
    for (const Cell offset : {Cell{0, 0}, Cell{1, 0}, Cell{0, -1}, Cell{1, -1}})
        Strike(board, anchor + offset);
}

void Propellers(IBoard& board, Random& random) {
    // The targets are listed before the first strike and removed as they are drawn, so no cell is
    // struck twice.
    std::vector<Cell> cells = OccupiedCells(board);
    for (int i = 0; i < BrivaneConstant::START_BOOSTER_PROPELLER_INSTANCE_QUANTITY && !cells.empty(); ++i)
        Strike(board, TakeAny(cells, random));
}

void LightBall(IBoard& board, ItemKey color, Random& random) {
    std::vector<ISubItem*> pieces;
    for (const IGridSlot* slot : board.Slots()) {
        if (const IParentItem* block = slot->Block()) {
            std::ranges::copy_if(Helper::GetDistinctSubItems(*block), std::back_inserter(pieces),
                                 [color](const ISubItem* piece) { return piece->MatchId() == color; });
        }
    }
    for (int i = 0; i < BrivaneConstant::START_BOOSTER_LIGHT_BALL_EFFECT_QUANTITY && !pieces.empty(); ++i)
        Destroy(board, *TakeAny(pieces, random));
    // This comes after the last booster, when the pieces struck by Boom and Propellers are gone
    // too.
    board.TryExpandItems();
}

} // namespace

double BestStartBoosterProgress(const DataLevel& level, int trials, std::uint64_t seed) {
    Random random(seed);
    VirtualBoard board(level);
    BoardSimulator simulator(level.BoardSizeX, level.BoardSizeY);
    const ObjectiveCounts objectives = level.GetValidatedObjectives();
    const auto& colors = level.JellyColorKeyInUses;

    double best = 0;
    for (int trial = 0; trial < trials; ++trial) {
        // Must come before the first booster, or the strikes of earlier trials would add up.
        board.Rewind();
        Boom(board, random);
        Propellers(board, random);
        // The colors take turns: with three of them, trials 0 to 3 use 0, 1, 2 and 0. Fewer trials
        // than colors leave some untried.
        LightBall(board, colors[trial % colors.size()], random);
        simulator.RefreshData(board);
        const ObjectiveCounts& cascaded = simulator.SimulateSettling().archived;

        // The least complete objective decides, and starting from 1 caps any surplus. With 10 of
        // 20 and 5 of 3 collected, progress is 0.5.
        double progress = 1;
        for (const auto& [type, count] : objectives)
            progress =
                std::min(progress, 1.0 * (board.Tally().archived.Get(type) + cascaded.Get(type)) / count);
        best = std::max(best, progress);
    }
    return best;
}

} // namespace brivane

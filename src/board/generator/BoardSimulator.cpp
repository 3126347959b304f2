/*
 * Plays out a move, or the board as it stands, without animation to see what would collapse. Each
 * simulation rewinds the board, lets pieces fall and then runs waves of matching, collapsing,
 * expanding and falling; the results come from the board's tally.
 */
#include "board/generator/BoardSimulator.h"

#include "board/model/Helper.h"
#include "board/rules/CollapseStrategy.h"
#include "board/rules/ShiftStrategy.h"

namespace brivane {

BoardSimulator::BoardSimulator(int boardSizeX, int boardSizeY)
    : board_(boardSizeX, boardSizeY), matchFinder_(board_) {
    // Sized for the whole board up front, as both buffers are reused in every wave.
    matchedPieces_.reserve(board_.Slots().size() * QUARTERS.size());
    hitItems_.reserve(board_.Slots().size());
}

SimulateData BoardSimulator::SimulateFillBoardAt(int boardX, const BlockKeys& keys, int maxDepth) {
    board_.Rewind();
    int depth = 0;
    // If the row cannot be filled, no wave runs and the depth stays 0.
    if (board_.FillAtRow(boardX, board_.MakeCandidate(keys))) {
        ShiftStrategy::TryShiftDownItemsAt(board_, boardX, false);
        depth = RunWaves(maxDepth);
    }
    return {boardX, keys, depth, board_.Tally().point, board_.Tally().archived};
}

const SimulationTally& BoardSimulator::SimulateSettling() {
    board_.Rewind();
    ShiftStrategy::TryShiftDownItems(board_, false);
    RunWaves(EVERY_WAVE);
    return board_.Tally();
}

int BoardSimulator::RunWaves(int maxDepth) {
    int depth = 0;
    // The limit is tested first, so with a `maxDepth` of 2 a third match is not even looked for.
    for (; depth < maxDepth && FindMatchesAndCollapse(); ++depth) {
        board_.TryExpandItems();
        ShiftStrategy::TryShiftDownItems(board_, false);
    }
    return depth;
}

bool BoardSimulator::FindMatchesAndCollapse() {
    matchFinder_.UpdateBoardState(board_);
    const Matches& matches = matchFinder_.FindMatches(board_);
    if (matches.matched.empty())
        return false;

    // A piece can cover several matched quarters but must be detached only once.
    Helper::GetDistinctSubItemsInBoard(board_, matches.matched, matchedPieces_);
    for (ISubItem* piece : matchedPieces_) {
        CollapseStrategy::DetachSubItem(board_, *piece);
        piece->Hide();
    }
    Helper::GetDistinctStatefulItemsInBoard(board_, matches.neighbours, hitItems_);
    CollapseStrategy::ChangeStatefulItemsState(board_, hitItems_);
    return true;
}

} // namespace brivane

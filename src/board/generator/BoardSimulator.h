#pragma once

#include "board/generator/SimulateData.h"
#include "board/plain/VirtualBoard.h"
#include "board/rules/MatchFinder.h"

#include <limits>

namespace brivane {

/// Plays drops on a plain copy of a board, with no waits and no allocation.
class BoardSimulator {
public:
    /// A `maxDepth` that plays a cascade to its end.
    static constexpr int EVERY_WAVE = std::numeric_limits<int>::max();

    BoardSimulator(int boardSizeX, int boardSizeY);

    /// Copies `board`. Every simulation starts from that copy until the next refresh.
    void RefreshData(const IBoard& board) { board_.FillGridItems(board); }

    /// Drops a block into a column and runs at most `maxDepth` waves. Nothing happens when the column is
    /// full or off the board.
    SimulateData SimulateFillBoardAt(int boardX, const BlockKeys& keys, int maxDepth);

    /// Lets the copied board fall and match until it is still, with no drop.
    const SimulationTally& SimulateSettling();

    /// The board as the last simulation left it.
    const IBoard& Board() const { return board_; }

private:
    int RunWaves(int maxDepth);
    bool FindMatchesAndCollapse();

    VirtualBoard board_;
    MatchFinder matchFinder_;
    std::vector<ISubItem*> matchedPieces_;
    std::vector<IStatefulItem*> hitItems_;
};

} // namespace brivane

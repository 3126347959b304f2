#pragma once

#include "board/generator/BoardSimulator.h"
#include "board/level/DataLevel.h"
#include "engine/Random.h"

#include <cstdint>
#include <vector>

namespace brivane {

enum class Bot {
    /// Tries the waiting block in every column and takes the best outcome.
    Lookahead,
    /// Drops anywhere.
    Random,
};

/// How a bot fared over several plays of one level.
struct PlayRecord {
    int plays = 0;
    /// The moves that each win took, fewest first.
    std::vector<int> winningMoves;

    double WinRate() const { return static_cast<double>(winningMoves.size()) / plays; }
    /// Neither bots nor blocks heed the move limit, so one record gives the rate for every lower limit too.
    double WinRateWithin(int moves) const;
};

/// The lookahead bot's column for `block`, on the board that `simulator` was last refreshed from, with
/// `wanted` still to collect. Ties are broken by `random`.
int ChooseColumn(BoardSimulator& simulator, const BlockKeys& block, const ObjectiveCounts& wanted,
                 Random& random);

PlayRecord PlayRepeatedly(const DataLevel& level, Bot bot, int plays, std::uint64_t seed);

} // namespace brivane

#pragma once

#include "board/level/DataLevel.h"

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

PlayRecord PlayRepeatedly(const DataLevel& level, Bot bot, int plays, std::uint64_t seed);

} // namespace brivane

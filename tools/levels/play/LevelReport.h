#pragma once

#include "board/BoardTypes.h"

namespace brivane {

/// How often each bot wins one level, from 0 to 1.
struct LevelReport {
    int number = 0;
    LevelType type = LevelType::NORMAL;
    int maxMove = 0;
    double lookahead = 0;
    double random = 0;

    /// Whether the level is as hard as its label says, and rewards thought.
    bool IsFair() const;
};

} // namespace brivane

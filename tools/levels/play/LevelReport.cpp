/*
 * Compares a level's win rates with limits that depend on its number and its label.
 */
#include "levels/play/LevelReport.h"

namespace brivane {

bool LevelReport::IsFair() const {
    constexpr int LAST_GENTLE_LEVEL = 10;
    constexpr int FIRST_LEVEL_OF_SKILL = 20;

    if (number <= LAST_GENTLE_LEVEL)
        return lookahead >= 0.9;
    // With a lookahead rate of 0.6, random play may win at most 0.3.
    if (number >= FIRST_LEVEL_OF_SKILL && random > lookahead / 2)
        return false;
    switch (type) {
    case LevelType::NORMAL:
        return lookahead >= 0.55;
    case LevelType::HARD:
        return lookahead >= 0.25 && lookahead <= 0.55;
    case LevelType::SUPER_HARD:
        return lookahead >= 0.1 && lookahead <= 0.3;
    }
    return false;
}

} // namespace brivane

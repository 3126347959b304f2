/*
 * Maps a level number to its type and target win rate, with a ten-level pattern on top of a slow
 * drift from Progress.
 */
#include "levels/design/DifficultyCurve.h"

#include "board/BrivaneConstant.h"

#include <algorithm>
#include <cmath>

namespace brivane::DifficultyCurve {
namespace {

constexpr int TOOTH_LENGTH = 5;

} // namespace

double Progress(int number) {
    const double span = BrivaneConstant::MAX_LEVEL - FIRST_GENERATED_LEVEL;
    return std::min(1.0, (number - FIRST_GENERATED_LEVEL) / span);
}

LevelType TypeOf(int number) {
    if (number % TOOTH_LENGTH != 0)
        return LevelType::NORMAL;
    // Level 25 is HARD and level 30 SUPER_HARD.
    return number % (2 * TOOTH_LENGTH) == 0 ? LevelType::SUPER_HARD : LevelType::HARD;
}

// The targets keep well inside each label's range, since 200 plays measure a rate only to a few points.
double TargetWinRate(int number) {
    const double progress = Progress(number);
    const LevelType type = TypeOf(number);
    if (type == LevelType::SUPER_HARD)
        return std::lerp(0.21, 0.19, progress);
    if (type == LevelType::HARD)
        return std::lerp(0.43, 0.37, progress);

    const double easiest = std::lerp(0.93, 0.87, progress);
    const double tightest = std::lerp(0.78, 0.71, progress);
    // The remainders 1 to 4 become 0, 1/3, 2/3 and 1, so level 21 aims at 0.93 and level 24 at
    // about 0.78.
    return std::lerp(easiest, tightest, (number % TOOTH_LENGTH - 1) / (TOOTH_LENGTH - 2.0));
}

} // namespace brivane::DifficultyCurve

#pragma once

#include "board/BoardTypes.h"

/// The saw-tooth that generated levels follow: four that tighten, a hard one, and then an easy one again.
namespace brivane::DifficultyCurve {

inline constexpr int FIRST_GENERATED_LEVEL = 21;

/// 0 at the first generated level, 1 from the last level on.
double Progress(int number);

LevelType TypeOf(int number);

/// How often the lookahead bot should win.
double TargetWinRate(int number);

} // namespace brivane::DifficultyCurve

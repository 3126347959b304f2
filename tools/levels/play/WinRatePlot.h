#pragma once

#include "levels/play/LevelReport.h"

#include <span>
#include <string>

namespace brivane {

/// An SVG of both bots' win rates. `reports` is in level order and not empty.
std::string PlotWinRates(std::span<const LevelReport> reports);

} // namespace brivane

#pragma once

#include "engine/Routine.h"
#include "engine/WallClock.h"

#include <QString>

namespace brivane {

/// Shows the time left once a second, also while game time stands still, and finally "Ended".
Routine RunEventCountdown(const WallClock& clock, DateTime endTime, std::function<void(const QString&)> show);

} // namespace brivane

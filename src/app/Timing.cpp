/*
 * Defines the timing log category, with debug messages off by default.
 */
#include "app/Timing.h"

namespace brivane {

Q_LOGGING_CATEGORY(timingLog, "brivane.timing", QtInfoMsg)

} // namespace brivane

#pragma once

#include <QLoggingCategory>

namespace brivane {

/// Milestones for the benchmarks. QT_LOGGING_RULES=brivane.timing.debug=true turns it on.
Q_DECLARE_LOGGING_CATEGORY(timingLog)

} // namespace brivane

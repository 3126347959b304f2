#pragma once

#include <QLoggingCategory>

namespace brivane {

/// "brivane.store". Its debug lines are off unless QT_LOGGING_RULES asks for them.
Q_DECLARE_LOGGING_CATEGORY(storeLog)

} // namespace brivane

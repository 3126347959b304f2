/*
 * Declares the netLog category for use with Qt's qCDebug family.
 */
#pragma once

#include <QLoggingCategory>

namespace brivane {

Q_DECLARE_LOGGING_CATEGORY(netLog)

} // namespace brivane

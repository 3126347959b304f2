/*
 * Defines the netLog category under the name that logging rules match.
 */
#include "net/protocol/NetLog.h"

namespace brivane {

Q_LOGGING_CATEGORY(netLog, "brivane.net")

} // namespace brivane

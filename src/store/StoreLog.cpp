/*
 * Defines the category the store's code logs to, enabled from info level upwards by default.
 */
#include "store/StoreLog.h"

namespace brivane {

Q_LOGGING_CATEGORY(storeLog, "brivane.store", QtInfoMsg)

} // namespace brivane

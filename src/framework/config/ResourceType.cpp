/*
 * Gives a resource type's enum name as a `QString`, decoded as UTF-8.
 */
#include "framework/config/ResourceType.h"

namespace brivane {

QString ResourceTypeName(ResourceType type) {
    return QString::fromStdString(EnumName(type));
}

} // namespace brivane

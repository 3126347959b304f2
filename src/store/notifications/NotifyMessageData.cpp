/*
 * Turns the notification config into plain structs: ReadDay() reads the entries of the top list,
 * and ReadVariant() the wordings nested in them.
 */
#include "store/notifications/NotifyMessageData.h"

#include "framework/config/ConfigNode.h"

namespace brivane {

namespace {

NoticeMessage ReadVariant(const ConfigNode& node) {
    // The key is looked up as "tittle", so config entries must use that spelling.
    return {node["tittle"].String(), node["message"].String()};
}

OfflineDayNoticeMessage ReadDay(const ConfigNode& node) {
    return {node["day"].Int(1, 365), node["messageVariants"].List(ReadVariant)};
}

} // namespace

NotifyMessageData NotifyMessageData::FromConfig(const ConfigNode& node) {
    return {node["offlineDayNoticeMessages"].List(ReadDay)};
}

} // namespace brivane

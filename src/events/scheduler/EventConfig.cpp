/*
 * Reads one event's settings from its config node, with defaults for enabled and unlockLevel and
 * range limits on the two periods.
 */
#include "events/scheduler/EventConfig.h"

#include "framework/config/ConfigNode.h"

namespace brivane {

namespace {

constexpr int kDefaultUnlockLevel = 10;
// A leap year in hours, 8784, as the upper limit for duration and cooldown.
constexpr int kMostHours = 24 * 366;

} // namespace

EventConfig::EventConfig(const ConfigNode& node)
    : eventName(node["eventName"].String()),
      enabled(node.BoolOr("enabled", true)),
      unlockLevel(node.IntOr("unlockLevel", kDefaultUnlockLevel)),
      duration(node["duration"].Int(1, kMostHours)),
      cooldown(node["cooldown"].Int(1, kMostHours)),
      eventDescription(node["eventDescription"].String()) {
    // The saved keys are built from the name, so an event cannot do without one.
    node["eventName"].Require(!eventName.isEmpty(), "must not be empty");
    for (const QString& sprite : node["startPopupComponentSprites"].Strings())
        startPopupComponentSprites.push_back(sprite);
}

} // namespace brivane

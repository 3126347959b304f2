#pragma once

#include <QStringList>

#include <chrono>

namespace brivane {

class ConfigNode;

/// What every live event is configured with.
struct EventConfig {
    explicit EventConfig(const ConfigNode& node);

    /// The saved keys are built from it, so renaming an event starts it afresh.
    QString eventName;
    /// A disabled event never opens and takes up no place in the schedule.
    bool enabled;
    int unlockLevel;
    std::chrono::hours duration;
    std::chrono::hours cooldown;
    QString eventDescription;
    /// The start panel's backdrop, then the figure in front of it.
    QStringList startPopupComponentSprites;
};

} // namespace brivane

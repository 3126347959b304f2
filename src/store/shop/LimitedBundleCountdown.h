#pragma once

#include "engine/Scope.h"
#include "engine/WallClock.h"

#include <QString>

namespace brivane {

struct Services;

/// The time that a limited bundle has left, told once a second until it is "Ended".
class LimitedBundleCountdown {
public:
    LimitedBundleCountdown(Services& services, QString bundleName, std::function<void(const QString&)> show);

    /// Reads the saved end date anew.
    void Restart();

private:
    Routine Run(DateTime endTime);

    Services& services_;
    QString bundleName_;
    std::function<void(const QString&)> show_;
    Scope scope_;
};

} // namespace brivane

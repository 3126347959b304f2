#pragma once

#include "engine/Scope.h"
#include "engine/WallClock.h"

#include <QString>

namespace brivane {

class SaveLoadGameData;
class Scheduler;

/// The time that a limited bundle has left, told once a second until it is "Ended".
class LimitedBundleCountdown {
public:
    LimitedBundleCountdown(Scheduler& scheduler, const SaveLoadGameData& save, const WallClock& clock,
                           QString bundleName, std::function<void(const QString&)> show);

    /// Reads the saved end date anew.
    void Restart();

private:
    Routine Run(DateTime endTime);

    const SaveLoadGameData& save_;
    const WallClock& clock_;
    QString bundleName_;
    std::function<void(const QString&)> show_;
    Scope scope_;
};

} // namespace brivane

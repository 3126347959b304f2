#pragma once

#include "engine/Scope.h"
#include "engine/WallClock.h"

#include <QString>

namespace brivane {

class Scheduler;

/// Writes the time left of a clan event into a label once a second, and then "Finished".
class ClanCountdown {
public:
    using Format = QString (*)(TimeSpan);

    ClanCountdown(Scheduler& scheduler, const WallClock& clock, Format format,
                  std::function<void(const QString&)> setLabel);

    void Restart(UtcTime endTime);

private:
    const WallClock& clock_;
    Format format_;
    std::function<void(const QString&)> setLabel_;
    TaskHandle nextTick_;
    Scope scope_;
};

} // namespace brivane

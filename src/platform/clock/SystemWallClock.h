#pragma once

#include "engine/WallClock.h"

namespace brivane {

/// The device's own clock and time zone. Only the programs' mains make one; everything else is handed a
/// `WallClock`, so that tests can set the date.
class SystemWallClock final : public WallClock {
public:
    UtcTime UtcNow() const override;
    TimeSpan UtcOffset(UtcTime at) const override;
    std::optional<Uptime> SinceBoot() const override;
};

} // namespace brivane

#pragma once

#include "engine/Scope.h"
#include "engine/WallClock.h"

#include <optional>

namespace brivane {

struct AppEvents;
class SaveLoadGameData;

/// The date as every feature reads it: the device's clock, but never earlier than the latest time the game
/// has seen, which is saved. A clock set back so finds each end and stamp where it was, paused, and sets
/// nothing shorter; and a span that has been counted once (a refill, the bank's interest, a day's reward) is
/// not counted again when the clock comes forward anew. A device clock that keeps running behind the latest
/// seen for `kTrustBehind` is taken to be the right one, and the latest to have come from a clock set ahead
/// by mistake: from then on the device's clock holds again, and what was set from the wrong one is mended as
/// damage.
class GameCalendar final : public WallClock {
public:
    static constexpr TimeSpan kTrustBehind = std::chrono::days{1};

    GameCalendar(Scheduler& scheduler, const WallClock& device, SaveLoadGameData& save, AppEvents& app);

    UtcTime UtcNow() const override;
    TimeSpan UtcOffset(UtcTime at) const override { return device_.UtcOffset(at); }

private:
    UtcTime Device() const;
    void Watch();
    void Save();

    const WallClock& device_;
    const Scheduler& scheduler_;
    SaveLoadGameData& save_;
    /// Raised by every reading, so that nothing a feature was shown is lost before the next watch.
    mutable UtcTime latest_;
    UtcTime savedLatest_;
    /// When the device's clock was first seen behind the latest, counted again from each change of it.
    std::optional<UtcTime> behindSince_;
    std::optional<UtcTime> lastReading_;
    double lastReadingAt_ = 0;
    Scope scope_;
};

} // namespace brivane

#include "framework/save/GameCalendar.h"

#include "engine/Scheduler.h"
#include "framework/AppEvents.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/text/TimeUtils.h"

namespace brivane {

namespace {

using SavedKeys::kClockBehindSince;
using SavedKeys::kLatestTimeSeen;

/// A clock's own wander, and the steps of the watch, that are no change of the clock.
constexpr TimeSpan kDrift = std::chrono::minutes{1};
/// The last date the game goes by: a year short of the last the save can hold, so that every end a feature
/// sets from it can be saved. A saved latest beyond it is damage.
constexpr UtcTime kLastDate{(kMaxDate - std::chrono::days{366}).time_since_epoch()};

// Kept in UTC, which neither travel nor daylight saving moves back.
std::optional<UtcTime> ReadUtc(const SaveLoadGameData& save, const SaveLoadGameData::Key& key) {
    const auto date = TimeUtils::Parse(save.GetStringValue(key), TimeUtils::kSavedDateFormat);
    if (!date || date->time_since_epoch() > kLastDate.time_since_epoch())
        return std::nullopt;
    return UtcTime{date->time_since_epoch()};
}

void WriteUtc(SaveLoadGameData& save, const SaveLoadGameData::Key& key, UtcTime time) {
    save.SetStringValue(key,
                        TimeUtils::Format(DateTime{time.time_since_epoch()}, TimeUtils::kSavedDateFormat));
}

} // namespace

GameCalendar::GameCalendar(Scheduler& scheduler, const WallClock& device, SaveLoadGameData& save,
                           AppEvents& app)
    : device_(device), scheduler_(scheduler), save_(save), scope_(scheduler) {
    // A save from before the latest was kept, or one whose latest is unreadable, begins from the device.
    const UtcTime now = Device();
    latest_ = ReadUtc(save_, kLatestTimeSeen).value_or(now);
    savedLatest_ = latest_;
    behindSince_ = ReadUtc(save_, kClockBehindSince);
    Watch();
    Save();
    scope_.Every(
        1, [this] { Watch(); }, Clock::Real);
    scope_.Listen(app.Quitting, [this] { Save(); });
}

UtcTime GameCalendar::Device() const {
    return std::min(device_.UtcNow(), kLastDate);
}

UtcTime GameCalendar::UtcNow() const {
    latest_ = std::max(latest_, Device());
    return latest_;
}

void GameCalendar::Watch() {
    const UtcTime now = Device();
    const double at = scheduler_.RealTime();
    // Across a restart the device's clock is all there is; while the game runs, its steady time tells a clock
    // that was moved from one that ran.
    const bool wasMoved =
        lastReading_ && (now < *lastReading_ - kDrift ||
                         now - *lastReading_ > std::chrono::duration<double>(at - lastReadingAt_) + kDrift);
    lastReading_ = now;
    lastReadingAt_ = at;
    const std::optional<UtcTime> before = behindSince_;
    if (now >= latest_) {
        latest_ = now;
        behindSince_.reset();
    } else if (!behindSince_ || wasMoved || now < *behindSince_) {
        behindSince_ = now;
    } else if (now - *behindSince_ >= kTrustBehind) {
        latest_ = now;
        behindSince_.reset();
    }
    if (behindSince_ != before || latest_ - savedLatest_ >= kDrift || latest_ < savedLatest_)
        Save();
}

void GameCalendar::Save() {
    savedLatest_ = latest_;
    WriteUtc(save_, kLatestTimeSeen, latest_);
    if (behindSince_)
        WriteUtc(save_, kClockBehindSince, *behindSince_);
    else
        save_.DeleteValue(kClockBehindSince);
}

} // namespace brivane

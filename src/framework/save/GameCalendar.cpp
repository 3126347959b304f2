#include "framework/save/GameCalendar.h"

#include "engine/Scheduler.h"
#include "framework/AppEvents.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/text/TimeUtils.h"

namespace brivane {

namespace {

using SavedKeys::kClockBehindSince;
using SavedKeys::kClockSeenAt;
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

/// The device's clock at a moment of its uptime, kept as "boot;uptime ms;clock ms".
struct SeenAt {
    Uptime uptime;
    UtcTime device;
};

std::optional<SeenAt> ReadSeenAt(const SaveLoadGameData& save) {
    const QStringList parts = save.GetStringValue(kClockSeenAt).split(';');
    bool isUptime = false;
    bool isDevice = false;
    if (parts.size() != 3)
        return std::nullopt;
    const qint64 uptime = parts[1].toLongLong(&isUptime);
    const qint64 device = parts[2].toLongLong(&isDevice);
    if (!isUptime || !isDevice || parts[0].isEmpty())
        return std::nullopt;
    return SeenAt{{parts[0].toStdString(), TimeSpan{uptime}}, UtcTime{TimeSpan{device}}};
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
    // Since the last start on this boot, the uptime tells a clock that ran from one that was moved, as the
    // steady time does while the game runs; across a new boot there is only the device's clock.
    const std::optional<Uptime> uptime = device_.SinceBoot();
    if (const std::optional<SeenAt> seen = ReadSeenAt(save_);
        seen && uptime && seen->uptime.boot == uptime->boot) {
        lastReading_ = seen->device;
        lastReadingAt_ =
            scheduler_.RealTime() - std::chrono::duration<double>(uptime->since - seen->uptime.since).count();
    }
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
    if (const std::optional<Uptime> uptime = device_.SinceBoot())
        save_.SetStringValue(kClockSeenAt, QString("%1;%2;%3")
                                               .arg(QString::fromStdString(uptime->boot))
                                               .arg(uptime->since.count())
                                               .arg(Device().time_since_epoch().count()));
}

} // namespace brivane

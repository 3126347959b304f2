/*
 * Converts between clock, server and local times, and between times and text. Parse relies on
 * Format to check its result.
 */
#include "framework/text/TimeUtils.h"

#include <QDateTime>

#include <algorithm>

namespace brivane {

UtcTime TimeUtils::Now(const WallClock& clock) {
    return clock.UtcNow() + ServerTimeZone;
}

DateTime TimeUtils::ConvertServerToLocalTime(const WallClock& clock, UtcTime time) {
    return clock.ToLocal(time + ServerTimeZone);
}

UtcTime TimeUtils::ConvertLocalToServerTimeZone(const WallClock& clock, DateTime time) {
    return clock.ToUtc(time);
}

// Qt is told that these are UTC only so that it applies no zone rules to them.

QString TimeUtils::Format(DateTime time, const QString& format) {
    // Times outside the limits are written as the nearest limit.
    const auto milliseconds = std::clamp(time, kMinDate, kMaxDate).time_since_epoch().count();
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC).toString(format);
}

std::optional<DateTime> TimeUtils::Parse(const QString& text, const QString& format) {
    // The added zone mark makes Qt read the text as UTC.
    const QDateTime parsed = QDateTime::fromString(text + " Z", format + " t");
    const DateTime time{TimeSpan{parsed.toMSecsSinceEpoch()}};
    // Writing the time again rejects loose forms: "1/2/2024 05:07:09" fails where "01/02/2024
    // 05:07:09" passes.
    return parsed.isValid() && Format(time, format) == text ? std::optional(time) : std::nullopt;
}

} // namespace brivane

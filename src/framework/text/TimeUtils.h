#pragma once

#include "engine/WallClock.h"

#include <QString>

#include <optional>

namespace brivane {

namespace TimeUtils {

inline constexpr auto kSavedDateFormat = "MM/dd/yyyy HH:mm:ss";
inline constexpr std::chrono::hours ServerTimeZone{0};

/// The server's time.
UtcTime Now(const WallClock& clock);
DateTime ConvertServerToLocalTime(const WallClock& clock, UtcTime time);
UtcTime ConvertLocalToServerTimeZone(const WallClock& clock, DateTime time);

/// `format` is in `QDateTime`'s notation. The text is the same in every locale.
QString Format(DateTime time, const QString& format);
/// Accepts only what `Format` would have written.
std::optional<DateTime> Parse(const QString& text, const QString& format);

} // namespace TimeUtils

} // namespace brivane

#pragma once

#include "engine/WallClock.h"

#include <QString>

namespace brivane {

class Random;

/// Short texts for counters and timers.
namespace StringFormatCls {

inline constexpr auto DateTimneFormat = "yyyy-MM-dd HH:mm:ss";

/// Abbreviates from 10,000: "9999", "10K", "12.3K".
QString NumberFormat(qint64 money);
/// Abbreviates from 1,000: "999", "1K", "1.5K".
QString DamageNumberFormat(int dmgValue);

/// "05:07:09", or "2d 5h" from a day up.
QString GetTimeCoolDown(TimeSpan span);
QString GetTimeAgo(TimeSpan span);
/// "01:02:03"
QString TimeFormatHMS(int seconds);
/// "3:07"
QString TimeFormatMS(int seconds);
/// "1m05s"
QString TimeFormatMS2(int seconds);
/// "26h5m", or "4m9s" below an hour.
QString ToFormatHourMinuteString(TimeSpan span);

QString RandomStringGenerator(int length, Random& random);
/// Turns each "#name~" into a sprite tag. A mark without its partner is left as it is.
QString ReplaceStringWithIcon(QString text);

} // namespace StringFormatCls

} // namespace brivane

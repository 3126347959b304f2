/*
 * Converts dates between UtcTime and the protocol's two forms, a 64-bit tick field and text. A
 * decoded field beyond the server's range is refused, while a parsed text or a time to be encoded
 * is clamped to it. Text is matched against four patterns whose named groups ToTime then looks up,
 * so patterns and ToTime must agree on the names.
 */
#include "net/protocol/WireDate.h"

#include "net/protocol/CPacket.h"

#include <QDateTime>
#include <QRegularExpression>

namespace brivane {

namespace {

using namespace std::chrono;
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::int64_t kUtcKind = std::int64_t{1} << 62;

// An unknown name gives index -1 and so month 0, which the date check in ToTime refuses.
int MonthNumber(const QString& text) {
    static const QStringList kNames = QString("jan feb mar apr may jun jul aug sep oct nov dec").split(' ');
    return text.front().isDigit() ? text.toInt()
                                  : static_cast<int>(kNames.indexOf(text.left(3).toLower())) + 1;
}

std::optional<UtcTime> ToTime(const QRegularExpressionMatch& match) {
    // A group that took no part in the match reads as 0, so a text without a time means midnight.
    const auto number = [&](const char* name) { return match.captured(name).toInt(); };
    const year_month_day date = year{number("year")} / MonthNumber(match.captured("month")) / number("day");
    int hour = number("hour");
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. An hour above 12 is already in 24-hour
    // form.
    if (const QString half = match.captured("half").toUpper(); !half.isEmpty() && hour <= 12)
        hour = hour % 12 + (half == "PM" ? 12 : 0);
    // The patterns admit 31 February and hour 99, so both are caught here; minutes and seconds are
    // already limited by the patterns.
    if (!date.ok() || hour > 23)
        return std::nullopt;

    const minutes zone = hours{number("zoneHours")} + minutes{number("zoneMinutes")};
    // Padded or cut to three digits: ".5" is 500 ms and ".1234567" is 123 ms.
    const milliseconds fraction{match.captured("fraction").leftJustified(3, '0', true).toInt()};
    // The zone's offset is taken away to reach UTC: 10:00 +02:00 is 08:00.
    const UtcTime time = sys_days{date} + hours{hour} + minutes{number("minute")} +
                         seconds{number("second")} + fraction -
                         (match.captured("sign") == "-" ? -zone : zone);
    return std::clamp(time, kMinServerDate, kMaxServerDate);
}

QRegularExpression DatePattern(const QString& date) {
    const QString weekday = R"((?:[a-z]+,\s*)?)";
    const QString time = R"((?:(?:T|\s+)(?<hour>\d\d?):(?<minute>[0-5]\d))"
                         R"((?::(?<second>[0-5]\d)(?:\.(?<fraction>\d+))?)?\s*(?<half>[AP]M)?)?)";
    const QString zone = R"(\s*(?:Z|GMT|(?<sign>[+-])(?<zoneHours>\d\d?)(?::?(?<zoneMinutes>[0-5]\d))?)?)";
    return QRegularExpression(QRegularExpression::anchoredPattern(weekday + date + time + zone),
                              QRegularExpression::CaseInsensitiveOption);
}

} // namespace

BinaryDate BinaryDate::Decode(std::int64_t field) {
    // The mask drops both kind bits. Ticks are floored to milliseconds, so 15,000 of them become 1
    // ms.
    const UtcTime instant = kMinServerDate + floor<TimeSpan>(Ticks{field & (kUtcKind - 1)});
    if (instant > kMaxServerDate)
        throw MalformedPacket("a date is out of range");
    return {instant, field < 0};
}

std::int64_t BinaryDate::Encode(UtcTime time) {
    return kUtcKind | Ticks{std::clamp(time, kMinServerDate, kMaxServerDate) - kMinServerDate}.count();
}

DateTime BinaryDate::Reading(const WallClock& clock) const {
    return isLocal ? clock.ToLocal(instant) : DateTime{instant.time_since_epoch()};
}

std::optional<UtcTime> ParseDateText(const QString& text) {
    // The first form that matches decides, even if its date then proves invalid. With slashes and
    // the year last, the month leads: 03/04/2024 is 4 March.
    static const std::array kForms{
        DatePattern(R"((?<year>\d{4})[-/](?<month>\d\d?)[-/](?<day>\d\d?))"),
        DatePattern(R"((?<month>\d\d?)[-/](?<day>\d\d?)[-/](?<year>\d{4}))"),
        DatePattern(R"((?<day>\d\d?) (?<month>[a-z]{3,9}) (?<year>\d{4}))"),
        DatePattern(R"((?<month>[a-z]{3,9}) (?<day>\d\d?),? (?<year>\d{4}))"),
    };
    for (const QRegularExpression& form : kForms)
        if (const QRegularExpressionMatch match = form.match(text.trimmed()); match.hasMatch())
            return ToTime(match);
    return std::nullopt;
}

QString FormatDateText(UtcTime time) {
    return QDateTime::fromMSecsSinceEpoch(time.time_since_epoch().count(), Qt::UTC).toString(Qt::ISODate);
}

} // namespace brivane

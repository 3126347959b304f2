/*
 * Formats counts, durations and marked texts. The two count formats share Abbreviate and differ in
 * where shortening starts and when a decimal is shown. Duration texts take either whole seconds or
 * a TimeSpan split by SpanParts.
 */
#include "framework/text/StringFormatCls.h"

#include "engine/Random.h"
#include "framework/text/SpanParts.h"

#include <QRegularExpression>

#include <cmath>

namespace brivane {

namespace {

/// Single precision on purpose: players have always seen 99,950 as "99.9K".
QString Abbreviate(qint64 count, qint64 firstThousand, bool (*showsDecimal)(double fraction)) {
    // Negative counts also end here and are printed whole.
    if (count < firstThousand)
        return QString::number(count);
    const auto [unit, suffix] = count >= 1'000'000'000 ? std::pair(1e9f, 'B')
                                : count >= 1'000'000   ? std::pair(1e6f, 'M')
                                                       : std::pair(1e3f, 'K');
    // The division is done in float and only its result is widened.
    const double value = static_cast<float>(count) / unit;
    const double whole = std::floor(value);
    return (showsDecimal(value - whole) ? QString::number(value, 'f', 1) : QString::number(whole, 'f', 0)) +
           suffix;
}

} // namespace

QString StringFormatCls::NumberFormat(qint64 money) {
    return Abbreviate(money, 10'000, [](double fraction) { return fraction > 0; });
}

QString StringFormatCls::DamageNumberFormat(int dmgValue) {
    // A fraction below a tenth is dropped: 1,040 gives "1K" rather than "1.0K".
    return Abbreviate(dmgValue, 1'000, [](double fraction) { return fraction >= 0.1f; });
}

QString StringFormatCls::GetTimeCoolDown(TimeSpan span) {
    const SpanParts parts(span);
    if (parts.days >= 1)
        return QString("%1d %2h").arg(parts.days).arg(parts.hours);
    // The signs are removed, so five minutes past the end reads "00:05:00".
    return QString::asprintf("%02lld:%02lld:%02lld", std::abs(parts.hours), std::abs(parts.minutes),
                             std::abs(parts.seconds));
}

// Names only the largest unit and cuts the rest: 90 minutes give "1 h ago".
QString StringFormatCls::GetTimeAgo(TimeSpan span) {
    const SpanParts parts(span);
    if (parts.days >= 1)
        return QString("%1 days ago").arg(parts.days);
    if (parts.hours >= 1)
        return QString("%1 h ago").arg(parts.hours);
    if (parts.minutes >= 1)
        return QString("%1 minutes ago").arg(parts.minutes);
    return QString("%1 seconds ago").arg(std::abs(parts.seconds));
}

QString StringFormatCls::TimeFormatHMS(int seconds) {
    // Hours do not wrap at a day: 360,000 seconds give "100:00:00".
    return QString::asprintf("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Minutes do not wrap at an hour: 3600 seconds give "60:00".
QString StringFormatCls::TimeFormatMS(int seconds) {
    return QString::asprintf("%d:%02d", seconds / 60, seconds % 60);
}

// Parts that are zero are left out: 120 gives "2m", 5 gives "05s", and 0 gives an empty text.
QString StringFormatCls::TimeFormatMS2(int seconds) {
    return (seconds >= 60 ? QString("%1m").arg(seconds / 60) : QString()) +
           (seconds % 60 > 0 ? QString::asprintf("%02ds", seconds % 60) : QString());
}

QString StringFormatCls::ToFormatHourMinuteString(TimeSpan span) {
    // Uses the total hours, as the text has no place for days.
    const SpanParts parts(span);
    return parts.totalHours > 0 ? QString("%1h%2m").arg(parts.totalHours).arg(parts.minutes)
                                : QString("%1m%2s").arg(parts.minutes).arg(parts.seconds);
}

QString StringFormatCls::RandomStringGenerator(int length, Random& random) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    QString text;
    // The upper bound of the draw must be exclusive, since it equals the alphabet's size. A length
    // of 0 or less gives an empty text.
    for (int i = 0; i < length; ++i)
        text += kAlphabet[random.Range(0, static_cast<int>(kAlphabet.size()))];
    return text;
}

QString StringFormatCls::ReplaceStringWithIcon(QString text) {
    // Neither mark may occur inside a name, so in "##coin~" the first mark stays and the second
    // opens the tag. ToStyledText can then turn the tag into an image if the name has only word
    // characters.
    static const QRegularExpression kMarkedName("#([^#~]*)~");
    return text.replace(kMarkedName, R"(<sprite name="ingame_tut_\1">)");
}

} // namespace brivane

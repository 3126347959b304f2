/*
 * Makes short display texts from numbers, dates, colours and typed text. Timer texts are handed on
 * to StringFormatCls.
 */
#include "framework/text/Helper.h"

#include "engine/Vec2.h"
#include "framework/text/SpanParts.h"
#include "framework/text/StringFormatCls.h"
#include "framework/text/TimeUtils.h"

namespace brivane {

QString Helper::FormatNumber(double number) {
    constexpr std::array kSuffixes{"", "K", "M", "B", "T"};
    std::size_t suffix = 0;
    // 12,345 becomes 12.345 with "K", and 1,234,567 stops at 1234.567 with "K". The size test
    // keeps larger numbers at "T".
    for (; number >= 10'000 && suffix + 1 < kSuffixes.size(); ++suffix)
        number /= 1000;
    // This format drops trailing zeros, so 9999 has no decimals.
    if (suffix == 0)
        return QString::number(number, 'g', 15);
    return QString::number(number, 'f', number == std::floor(number) ? 0 : 1) + kSuffixes[suffix];
}

Tween Helper::TweenCountNumberText(std::function<void(const QString&)> setLabel, int from, int to,
                                   double duration, bool isCoinBonus) {
    // Double holds each int exactly, which float would not.
    return {duration, [=](float t) {
                setLabel((isCoinBonus ? "+" : "") + FormatNumber(std::trunc(Lerp<double>(from, to, t))));
            }};
}

std::optional<QString> Helper::FormatTimer(const QString& time, DateTime now) {
    const auto date = TimeUtils::Parse(time, TimeUtils::kSavedDateFormat);
    if (!date)
        return std::nullopt;
    // Past and future dates give the same text. From 100 hours the minutes are dropped, as in
    // "120h".
    const TimeSpan distance = std::chrono::abs(*date - now);
    const long long hours = SpanParts(distance).totalHours;
    return hours >= 100 ? QString("%1h").arg(hours) : StringFormatCls::ToFormatHourMinuteString(distance);
}

QString Helper::ShowSecondsAsMinuteSeconds(int totalSeconds) {
    return StringFormatCls::TimeFormatMS(totalSeconds);
}

QString Helper::ToRGBHex(const QColor& color) {
    return color.name(QColor::HexRgb).toUpper();
}

QString Helper::ToEventName(QString text) {
    return text.replace(' ', '_').replace('.', '_');
}

QString Helper::Shorten(const QString& text, int length) {
    if (text.size() <= length)
        return text;
    // A cut after the first half of a surrogate pair moves back by one unit. The length test keeps
    // the index from going below 0.
    const bool splitsPair = length > 0 && text[length - 1].isHighSurrogate();
    return text.left(splitsPair ? length - 1 : length);
}

} // namespace brivane

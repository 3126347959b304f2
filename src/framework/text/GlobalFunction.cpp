/*
 * Offers countdown texts, a weekday search and a weighted draw. Both countdown styles share
 * TwoLargestUnits and differ only in the unit signs they pass.
 */
#include "framework/text/GlobalFunction.h"

#include "engine/Random.h"
#include "framework/text/SpanParts.h"

#include <numeric>

namespace brivane {

namespace {

// Minutes have two signs, as they close the text after hours but open it before seconds.
struct Units {
    const char* hours;
    const char* minutesAfterHours;
    const char* minutes;
    const char* seconds;
};

QString Padded(long long value, const char* unit) {
    return QString::asprintf("%02lld%s", value, unit);
}

QString PaddedUnlessZero(long long value, const char* unit) {
    return value > 0 ? Padded(value, unit) : QString();
}

QString TwoLargestUnits(TimeSpan span, const Units& units) {
    const SpanParts parts(span);
    if (span <= TimeSpan{})
        return "0s";
    // A zero second part is left out: two days and no hours give "2d".
    if (parts.days > 0)
        return QString("%1d").arg(parts.days) + PaddedUnlessZero(parts.hours, "h");
    if (parts.hours > 0)
        return Padded(parts.hours, units.hours) + PaddedUnlessZero(parts.minutes, units.minutesAfterHours);
    // Here the seconds always stay: five minutes give "05m00s".
    return PaddedUnlessZero(parts.minutes, units.minutes) + Padded(parts.seconds, units.seconds);
}

} // namespace

QString GlobalFunction::ToReadableString(TimeSpan span) {
    return TwoLargestUnits(span, {"h", "m", "m", "s"});
}

QString GlobalFunction::ToReadableString2(TimeSpan span) {
    return TwoLargestUnits(span, {":", "", ":", ""});
}

DateTime GlobalFunction::GetNextWeekday(DateTime start, std::chrono::weekday day) {
    using std::chrono::days;
    // Weekday subtraction gives 0 to 6 days: Friday to Monday is 3, and Monday to Monday is 0,
    // which becomes 7.
    const days ahead = day - std::chrono::weekday(std::chrono::floor<days>(start));
    return start + (ahead == days{0} ? days{7} : ahead);
}

int GlobalFunction::GetRandomWeightedIndex(std::span<const int> weights, Random& random) {
    int total = std::accumulate(weights.begin(), weights.end(), 0);
    int index = 0;
    // Each step draws among the weights still left. For 2, 3, 5 the chances are 2/10, then 3/8 of
    // the remaining 8/10, which is 3/10. The last index needs no draw.
    for (; index + 1 < std::ssize(weights) && random.Range(0, total) >= weights[index]; ++index)
        total -= weights[index];
    return index;
}

} // namespace brivane

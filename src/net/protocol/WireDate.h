#pragma once

#include "engine/WallClock.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace brivane {

inline constexpr UtcTime kMinServerDate{kMinDate.time_since_epoch()};
inline constexpr UtcTime kMaxServerDate{kMaxDate.time_since_epoch() + TimeSpan{999}};

/// The 64-bit date field: ticks of 100 ns since the year 1, under two bits that give their kind.
struct BinaryDate {
    /// Throws `MalformedPacket`.
    static BinaryDate Decode(std::int64_t field);
    static std::int64_t Encode(UtcTime time);

    /// What a calendar is to show.
    DateTime Reading(const WallClock& clock) const;

    UtcTime instant;
    /// The sender means it to be shown in the reader's zone.
    bool isLocal = false;
};

/// Year first, month first or with the month's English name; UTC unless the text names a zone.
std::optional<UtcTime> ParseDateText(const QString& text);
QString FormatDateText(UtcTime time);

} // namespace brivane

/*
 * Each Restart writes the label for the given end and books another Restart one real second later,
 * so the chain ends by itself once the end has passed or is unknown.
 */
#include "social/clan/events/ClanCountdown.h"

#include "framework/text/TimeUtils.h"
#include "net/protocol/WireDate.h"

namespace brivane {

ClanCountdown::ClanCountdown(Scheduler& scheduler, const WallClock& clock, Format format,
                             std::function<void(const QString&)> setLabel)
    : clock_(clock), format_(format), setLabel_(std::move(setLabel)), scope_(scheduler) {}

void ClanCountdown::Restart(UtcTime endTime) {
    // The early returns book no new tick, so one left from an earlier end would overwrite their
    // label.
    nextTick_.Stop();
    // An end not yet heard from the server must not read as over.
    if (endTime == kMinServerDate) {
        setLabel_({});
        return;
    }
    const UtcTime now = TimeUtils::Now(clock_);
    if (endTime <= now) {
        setLabel_("Finished");
        return;
    }
    setLabel_(format_(endTime - now));
    nextTick_ = scope_.After(
        1, [this, endTime] { Restart(endTime); }, Clock::Real);
}

} // namespace brivane

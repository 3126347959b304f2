/*
 * Plays an advertisement as a countdown, from `Load` through `Show` to `Close`, and signals each
 * outcome a frame later.
 */
#include "platform/ads/LocalFullScreenAd.h"

namespace brivane {

void LocalFullScreenAd::Load(const QString& adUnitId) {
    ++loadRequests;
    impression_.adUnitId = adUnitId;
    scope_.NextFrame([this] {
        isReady_ = !failsToLoad;
        (isReady_ ? Loaded : LoadFailed)();
    });
}

void LocalFullScreenAd::Show() {
    // Readiness is spent even when the display fails, so another `Load` is needed either way.
    if (std::exchange(isReady_, false) && !failsToDisplay)
        playing_ = scope_.Start(Play());
    else
        scope_.NextFrame([this] { DisplayFailed(); });
}

void LocalFullScreenAd::Close() {
    if (!std::exchange(isOnScreen_, false))
        return;
    playing_.Stop();
    Changed();
    // The result is captured now because a new showing resets `secondsLeft_`. A 3-second rewarded
    // advertisement closed after 2 ticks has 1 left, so only `Hidden` follows.
    scope_.NextFrame([this, wasWatched = secondsLeft_ == 0] {
        if (wasWatched && Format() == AdFormat::Rewarded)
            RewardReceived();
        Hidden();
    });
}

Routine LocalFullScreenAd::Play() {
    isOnScreen_ = true;
    secondsLeft_ = seconds_;
    Changed();
    scope_.NextFrame([this] { revenuePaid_(impression_); });
    while (secondsLeft_ > 0) {
        co_await RealSeconds(1);
        --secondsLeft_;
        Changed();
    }
}

} // namespace brivane

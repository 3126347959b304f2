#pragma once

#include "engine/Scope.h"
#include "platform/ads/IAdService.h"

namespace brivane {

/// A countdown in place of an advertisement. A sheet shows it and closes it.
class LocalFullScreenAd final : public IFullScreenAd {
public:
    LocalFullScreenAd(Scheduler& scheduler, AdInfo impression, int seconds,
                      Signal<const AdInfo&>& revenuePaid)
        : impression_(std::move(impression)),
          seconds_(seconds),
          revenuePaid_(revenuePaid),
          scope_(scheduler) {}

    void Load(const QString& adUnitId) override;
    bool IsReady() const override { return isReady_; }
    void Show() override;

    AdFormat Format() const { return impression_.format; }
    bool IsOnScreen() const { return isOnScreen_; }
    int Length() const { return seconds_; }
    int SecondsLeft() const { return secondsLeft_; }
    /// Before the countdown is over, this forfeits the reward.
    void Close();

    Signal<> Changed;

    bool failsToLoad = false;
    bool failsToDisplay = false;
    int loadRequests = 0;

private:
    Routine Play();

    AdInfo impression_;
    int seconds_;
    Signal<const AdInfo&>& revenuePaid_;
    bool isReady_ = false;
    bool isOnScreen_ = false;
    int secondsLeft_ = 0;
    TaskHandle playing_;
    Scope scope_;
};

} // namespace brivane

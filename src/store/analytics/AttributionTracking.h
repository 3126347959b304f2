#pragma once

#include "engine/Scope.h"
#include "platform/analytics/EventParameters.h"

namespace brivane {

class IAdService;
class IAttribution;
class SaveLoadGameData;
class Scheduler;
struct AdInfo;
struct DeepLink;

/// Remembers the campaign that brought the player, and reports revenue and milestones against it.
class AttributionTracking {
public:
    AttributionTracking(Scheduler& scheduler, SaveLoadGameData& save, IAttribution& service, IAdService& ads);
    void Start();

    void InitAdRevenueTracking();
    void TrackAdRevenue(const QString& adType, const AdInfo& impression);
    /// Reports what is left of `value` after the store's fee.
    void TrackInAppPurchaseRevenue(double value, const QString& currencyCode);
    /// Each milestone level is reported once in an installation.
    void LogCompleteLevel(int level);
    /// A failure is only logged.
    void LogEvent(const QString& eventName, const EventParameters& infos);
    void SaveFee();

    // In percent.
    int googleIapFee;
    int iosIapFee;

private:
    void OnDeepLink(const DeepLink& link);
    void AcceptCampaign(const QString& campaign);

    SaveLoadGameData& save_;
    IAttribution& service_;
    IAdService& ads_;
    QString developerKey_;
    Scope scope_;
};

} // namespace brivane

/*
 * Reports purchases, ad revenue and level milestones to the attribution service, and saves the
 * campaign found in a deep link. Start subscribes to the service and launches it; ad revenue is
 * joined later, when AdsController calls InitAdRevenueTracking after the ad service is
 * initialized. Purchases and milestones go out through LogEvent, while ad revenue has its own
 * call. Fees, sent milestones and the campaign live in the save data, so they carry over between
 * sessions.
 */
#include "store/analytics/AttributionTracking.h"

#include "framework/config/ConfigNode.h"
#include "framework/save/SaveKey.h"
#include "framework/save/SaveLoadGameData.h"
#include "platform/ads/IAdService.h"
#include "platform/analytics/IAttribution.h"
#include "store/ApplicationId.h"
#include "store/StoreLog.h"

namespace brivane {

namespace {

using namespace SavedKeys;

// In percent, used until SaveFee has stored a value.
constexpr int kDefaultFee = 30;

// Must stay in ascending order, because LogCompleteLevel looks levels up with a binary search.
constexpr std::array kMilestoneLevels{1,  5,  10, 11, 12, 13, 14, 15,  16,  17,  18, 19,
                                      20, 30, 40, 50, 60, 70, 80, 100, 110, 120, 130};

// Rewarded videos are reported as "Reward"; other formats keep their enum name.
QString AdType(AdFormat format) {
    return format == AdFormat::Rewarded ? "Reward" : QString::fromStdString(EnumName(format));
}

} // namespace

AttributionTracking::AttributionTracking(Scheduler& scheduler, SaveLoadGameData& save, IAttribution& service,
                                         IAdService& ads)
    : googleIapFee(save.GetIntValue(kGoogleFee, kDefaultFee)),
      iosIapFee(save.GetIntValue(kIosFee, kDefaultFee)),
      save_(save),
      service_(service),
      ads_(ads),
      developerKey_(ConfigNode::Load("config/attribution.json")["developerKey"].String()),
      scope_(scheduler) {}

void AttributionTracking::Start() {
    scope_.Listen(service_.ConversionReported, [](const QString& name, const QString& content) {
        qCDebug(storeLog, "%s: %s", qUtf8Printable(name), qUtf8Printable(content));
    });
    // Both listeners are in place before the service starts, so a link delivered during Start is
    // handled.
    scope_.Listen(service_.DeepLinkReceived, [this](const DeepLink& link) { OnDeepLink(link); });
    service_.Start(developerKey_, kApplicationId);
}

// Call it once: a second call would subscribe again and report each impression twice.
void AttributionTracking::InitAdRevenueTracking() {
    scope_.Listen(ads_.RevenuePaid, [this](const AdInfo& impression) {
        TrackAdRevenue(AdType(impression.format), impression);
    });
}

void AttributionTracking::TrackAdRevenue(const QString& adType, const AdInfo& impression) {
    service_.LogAdRevenue({.monetizationNetwork = impression.networkName,
                           .mediationNetwork = ads_.Name(),
                           .currency = "USD",
                           .revenue = impression.revenue,
                           .additionalValues = {{"country", ads_.CountryCode()},
                                                {"ad_unit", impression.adUnitId},
                                                {"ad_type", adType},
                                                {"placement", impression.placement}}});
}

void AttributionTracking::TrackInAppPurchaseRevenue(double value, const QString& currencyCode) {
    // A fee of 30 leaves a share of about 0.7, so a price of 10 is reported as roughly 7.
    const float share = 1 - static_cast<float>(googleIapFee) / 100;
    LogEvent("af_purchase",
             {{"af_currency", currencyCode}, {"af_revenue", QString::number(value * share, 'g', 15)}});
}

void AttributionTracking::LogCompleteLevel(int level) {
    const SavedKeys::Name sentKey = Filled(kMilestoneSent, level);
    // Level 15 is sent as "win_level_15" the first time and skipped afterwards; level 21 is not in
    // the list and sends nothing.
    if (!std::ranges::binary_search(kMilestoneLevels, level) || save_.GetBoolValue(sentKey))
        return;
    // Marked before sending, so a level gets one attempt even if LogEvent catches a failure.
    save_.SetBoolValue(sentKey, true);
    LogEvent(QString("win_level_%1").arg(level), {});
}

void AttributionTracking::LogEvent(const QString& eventName, const EventParameters& infos) {
    try {
        service_.SendEvent(eventName, infos);
    } catch (const std::exception& failure) {
        qCWarning(storeLog, "%s was not sent: %s", qUtf8Printable(eventName), failure.what());
    }
}

// Stores both fees, which the constructor reads back at the next launch.
void AttributionTracking::SaveFee() {
    save_.SetIntValue(kGoogleFee, googleIapFee);
    save_.SetIntValue(kIosFee, iosIapFee);
}

void AttributionTracking::OnDeepLink(const DeepLink& link) {
    if (link.status != DeepLink::Status::Found) {
        qCDebug(storeLog, "OnDeepLink: %s",
                link.status == DeepLink::Status::NotFound ? "Deep link not found" : "Deep link error");
        return;
    }
    qCDebug(storeLog, "OnDeepLink: This is a %s deep link", link.isDeferred ? "deferred" : "direct");
    // A link that was found but lacks this value changes nothing.
    if (const auto value = link.values.find("deep_link_value"); value != link.values.end())
        AcceptCampaign(value->toString());
}

void AttributionTracking::AcceptCampaign(const QString& campaign) {
    qCDebug(storeLog, "Deeplink User:%s", qUtf8Printable(campaign));
    // A campaign already saved is ignored, so following the same link twice does not raise the
    // updated flag again. An empty name or one containing "event" also leaves the earlier campaign
    // in place.
    if (campaign.isEmpty() || campaign.contains("event") ||
        campaign == save_.GetStringValue(kDeepLinkCampaign))
        return;
    save_.SetStringValue(kDeepLinkCampaign, campaign);
    save_.SetBoolValue(kDeepLinkUpdated, true);
}

} // namespace brivane

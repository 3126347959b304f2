/*
 * Gives the remote service its fallback values, fetches, activates what came and copies the
 * numbers to the ads, the attribution tracking and the win streak field. Each step starts in the
 * callback of the one before, so nothing is applied unless the fetch succeeds. Three of the values
 * are also saved, and the saved copies become fallbacks the next time Configure runs. The
 * callbacks hold a bare `this`, so the object must outlive its requests.
 */
#include "store/remoteconfig/RemoteConfiguration.h"

#include "framework/save/SaveLoadGameData.h"
#include "platform/analytics/IRemoteConfig.h"
#include "store/StoreLog.h"
#include "store/ads/AdsController.h"
#include "store/analytics/AttributionTracking.h"

namespace brivane {

namespace {

using SavedKeys::kAds3Boosters;
using SavedKeys::kBonusGoldAds;
using SavedKeys::kWinStreakRewardType;

} // namespace

void RemoteConfiguration::Configure() {
    remote_.SetDefaults(Defaults(), [this] {
        qCDebug(storeLog, "RemoteConfig configured and ready!");
        Fetch();
    });
}

void RemoteConfiguration::Initialize() {
    ads_.LoadDefaultDelayTime();
}

QVariantMap RemoteConfiguration::Defaults() const {
    QVariantMap defaults{{"config_test_string", "default local string"},
                         {"config_test_int", 1},
                         {"config_test_float", 1.0},
                         {"config_test_bool", false}};
    // A value that the server stops sending stays as it was last fetched.
    for (const SavedKeys::Pattern<0>& key : {kBonusGoldAds, kAds3Boosters, kWinStreakRewardType})
        if (save_.HasValue(key))
            defaults[key.text] = save_.GetIntValue(key);
    return defaults;
}

void RemoteConfiguration::Fetch() {
    qCDebug(storeLog, "Fetching data...");
    remote_.Fetch([this](const FetchResult& result) { OnFetched(result); });
}

void RemoteConfiguration::OnFetched(const FetchResult& result) {
    switch (result.status) {
        using enum FetchResult::Status;
    case Success:
        qCDebug(storeLog, "Fetch completed successfully!");
        remote_.Activate([this] { ApplyRemoteValues(); });
        break;
    case Throttled:
        qCInfo(storeLog, "Fetch encountered an error.");
        qCInfo(storeLog, "Fetch throttled until %s", qUtf8Printable(result.throttledUntil));
        break;
    case Failed:
        qCInfo(storeLog, "Fetch encountered an error.");
        qCInfo(storeLog, "Fetch failed for unknown reason");
        break;
    case Canceled:
        qCInfo(storeLog, "Fetch canceled.");
        break;
    case Pending:
        qCInfo(storeLog, "Latest Fetch call still pending.");
        break;
    }
}

void RemoteConfiguration::ApplyRemoteValues() {
    // These two fall back to fixed numbers, not to what they held before, so a missing key puts
    // the interval at 120 and the level at 4.
    ads_.durationLoadInterstitial = static_cast<float>(ReadRemote("time_watchads", 0, INT_MAX).value_or(120));
    ads_.LevelShowInter = ReadRemote("level_show_inter", 0, INT_MAX).value_or(4);
    if (const auto fee = ReadRemote("apple_fee", 0, 100)) {
        attribution_.iosIapFee = *fee;
        attribution_.googleIapFee = ReadRemote("google_fee", 0, 100).value_or(attribution_.googleIapFee);
    }
    ads_.bonusGoldAds = ReadAndSaveRemote(kBonusGoldAds, -1, INT_MAX).value_or(ads_.bonusGoldAds);
    ads_.ads3Boosters = ReadAndSaveRemote(kAds3Boosters, 0, INT_MAX).value_or(ads_.ads3Boosters);
    // The field stays 0 until a fetch is applied; after one without a usable value it becomes 1,
    // which pays moves and dice.
    WinStreakRewardType = ReadAndSaveRemote(kWinStreakRewardType, INT_MIN, INT_MAX).value_or(1);
}

std::optional<int> RemoteConfiguration::ReadRemote(const char* key, int min, int max) const {
    bool isNumber = false;
    // Cutting comes before the range check, so 4.9 reads as 4 and -0.5 passes a minimum of 0. The
    // check is done in double, so a number too large for int is refused before the cast.
    const double value = std::trunc(remote_.GetValue(key).toDouble(&isNumber));
    if (isNumber && value >= min && value <= max)
        return static_cast<int>(value);
    qCWarning(storeLog, "The remote value %s is missing or unreadable.", key);
    return std::nullopt;
}

std::optional<int> RemoteConfiguration::ReadAndSaveRemote(const SavedKeys::Pattern<0>& key, int min,
                                                          int max) {
    const std::optional<int> value = ReadRemote(key.text, min, max);
    // A refused value leaves the saved one alone, and Defaults goes on offering that.
    if (value)
        save_.SetIntValue(key, *value);
    return value;
}

} // namespace brivane

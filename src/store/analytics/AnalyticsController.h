#pragma once

#include "framework/save/SaveKey.h"
#include "platform/analytics/EventParameters.h"

#include <optional>

namespace brivane {

class AdsController;
class AttributionTracking;
class IAnalytics;
class IRemoteConfig;
class SaveLoadGameData;
class UserController;
enum class DependencyStatus;
struct FetchResult;

/// Logs the game's events, and hands the remote configuration to those it concerns.
class AnalyticsController {
public:
    AnalyticsController(SaveLoadGameData& save, const UserController& user, IAnalytics& service,
                        IRemoteConfig& remote, AdsController& ads, AttributionTracking& attribution)
        : save_(save),
          user_(user),
          service_(service),
          remote_(remote),
          ads_(ads),
          attribution_(attribution) {}
    void Start();
    /// Puts the interstitial interval back to the account's default.
    void Initialize();

    /// Dropped until the service is ready.
    void OnEvent(const QString& nameEvent);
    /// Also logs the name with the current level appended, for the early levels.
    void OnLevelEvent(const QString& nameEvent);

    // Events with parameters do not wait for the service to be ready.
    void OnEvent(const QString& nameEvent, const EventParameters& parameters);
    void OnEvent(const QString& nameEvent, const QString& parameterName, const QVariant& value) {
        OnEvent(nameEvent, {{parameterName, value}});
    }

    void OnUserProperty(const QString& name, const QString& value);

    /// The win streak pays start boosters at 0, and moves and dice at anything else.
    int WinStreakRewardType = 0;

private:
    void OnDependenciesChecked(DependencyStatus status);
    QVariantMap Defaults() const;
    void Fetch();
    void OnFetched(const FetchResult& result);
    void ApplyRemoteValues();
    /// Cut to a whole number; nothing unless that lies in the range.
    std::optional<int> ReadRemote(const char* key, int min, int max) const;
    std::optional<int> ReadAndSaveRemote(const SavedKeys::Pattern<0>& key, int min, int max);

    SaveLoadGameData& save_;
    const UserController& user_;
    IAnalytics& service_;
    IRemoteConfig& remote_;
    AdsController& ads_;
    AttributionTracking& attribution_;
    bool doneInitAnalytics_ = false;
};

} // namespace brivane

#pragma once

#include "framework/save/SaveKey.h"

#include <QVariantMap>

#include <optional>

namespace brivane {

class AdsController;
class AttributionTracking;
class IRemoteConfig;
class SaveLoadGameData;
struct FetchResult;

/// The values that the remote configuration sets: the advertisements' gates and bonuses and the store fees,
/// which it hands to those they concern, and the win streak's table, which it keeps.
class RemoteConfiguration {
public:
    RemoteConfiguration(SaveLoadGameData& save, IRemoteConfig& remote, AdsController& ads,
                        AttributionTracking& attribution)
        : save_(save), remote_(remote), ads_(ads), attribution_(attribution) {}

    /// Once analytics can run: registers the defaults, then fetches and applies.
    void Configure();
    /// Puts the interstitial interval back to the account's default.
    void Initialize();

    /// The win streak pays start boosters at 0, and moves and dice at anything else.
    int WinStreakRewardType = 0;

private:
    QVariantMap Defaults() const;
    void Fetch();
    void OnFetched(const FetchResult& result);
    void ApplyRemoteValues();
    /// Cut to a whole number; nothing unless that lies in the range.
    std::optional<int> ReadRemote(const char* key, int min, int max) const;
    std::optional<int> ReadAndSaveRemote(const SavedKeys::Pattern<0>& key, int min, int max);

    SaveLoadGameData& save_;
    IRemoteConfig& remote_;
    AdsController& ads_;
    AttributionTracking& attribution_;
};

} // namespace brivane
